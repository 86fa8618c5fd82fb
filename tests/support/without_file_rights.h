#pragma once
// The calling thread without the rights that let root read any file, for as long as the object lives: a
// test of a file that cannot be read makes one with no read permission, which root could read all the same.
// Its file accesses are checked as a user that owns nothing (the capabilities that pass over file modes go
// with a file-system user that is not root); other threads keep their rights. Does nothing for a user that
// is not root.

class WithoutFileRights
{
  public:
    WithoutFileRights();
    ~WithoutFileRights();
    WithoutFileRights(const WithoutFileRights&) = delete;
    WithoutFileRights& operator=(const WithoutFileRights&) = delete;

  private:
    int m_fileUser;
};
