#pragma once
// A window's hidden command button through which other windows ask it to act: the caller writes
// the argument into the button's Tag and presses it, and the window's handler runs at once.

#include <QString>
#include <functional>

namespace platform {

class ButtonCall {
public:
    using Handler = std::function<void()>;

    explicit ButtonCall(QString name, QString caption = {});

    /// The button's name in its window, e.g. "speakButton".
    const QString& name() const { return m_name; }

    const QString& tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }

    /// The window's click handler; it reads the argument from tag().
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    /// Runs the handler now, before returning, so presses are handled in the order they are made.
    /// Nothing the handler throws escapes to the caller.
    void press();

    /// setTag(tag), then press().
    void call(const QString& tag);

private:
    QString m_name;
    QString m_caption;
    QString m_tag;
    Handler m_handler;
};

} // namespace platform
