#pragma once
// A window's hidden command button through which other windows ask it to act: the caller writes
// the argument into the button and presses it, and the window's handler runs at once.

#include <QString>
#include <functional>

namespace platform
{

class ButtonCall
{
  public:
    using Handler = std::function<void()>;

    explicit ButtonCall(QString name, QString caption = {});

    /// The button's name in its window, e.g. "speakButton".
    const QString& name() const { return m_name; }

    const QString& argument() const { return m_argument; }
    void setArgument(const QString& argument) { m_argument = argument; }

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }

    /// The window's click handler; it reads the argument from argument().
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    /// Runs the handler now, before returning, so presses are handled in the order they are made.
    /// Nothing the handler throws escapes to the caller.
    void press();

    /// setArgument(argument), then press().
    void call(const QString& argument);

  private:
    QString m_name;
    QString m_caption;
    QString m_argument;
    Handler m_handler;
};

} // namespace platform
