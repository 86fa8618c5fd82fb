#pragma once
// A hidden text box used as a message slot: writing a word into it runs the owner's change handler.

#include <QString>
#include <functional>

namespace platform
{

class TextSlot
{
  public:
    using Handler = std::function<void()>;

    explicit TextSlot(QString text = {}) : m_text(std::move(text)) {}

    const QString& text() const { return m_text; }

    /// Stores the text; when it differs from the text held, runs the change handler at once
    /// (the handler reads text()). Writing the same text again runs nothing.
    void setText(const QString& text);

    void setChangeHandler(Handler handler) { m_handler = std::move(handler); }

  private:
    QString m_text;
    Handler m_handler;
};

} // namespace platform
