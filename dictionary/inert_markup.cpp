#include "dictionary/inert_markup.h"

#include <QList>

#include <algorithm>
#include <array>

namespace dictionary
{

namespace
{

// Tags of formatting only. None of them switches the browser's reading of what follows into raw text or
// foreign content, so the output is read exactly as it is cut here.
constexpr std::array kKeptTags = {
    u"a",     u"abbr", u"b",      u"big",    u"blockquote", u"br",  u"center", u"cite",  u"code",
    u"dd",    u"del",  u"dfn",    u"div",    u"dl",         u"dt",  u"em",     u"font",  u"h1",
    u"h2",    u"h3",   u"h4",     u"h5",     u"h6",         u"hr",  u"i",      u"img",   u"ins",
    u"kbd",   u"li",   u"nobr",   u"ol",     u"p",          u"pre", u"q",      u"s",     u"samp",
    u"small", u"span", u"strike", u"strong", u"sub",        u"sup", u"table",  u"tbody", u"td",
    u"tfoot", u"th",   u"thead",  u"tr",     u"tt",         u"u",   u"ul",     u"var",   u"wbr",
};
constexpr std::array kKeptAttributes = {
    u"align",  u"alt",  u"bgcolor", u"border", u"cellpadding", u"cellspacing", u"color",  u"colspan", u"face",
    u"height", u"href", u"rowspan", u"size",   u"src",         u"title",       u"valign", u"width",
};
constexpr std::array kAddressAttributes = {u"href", u"src"};
constexpr std::array kAddressSchemes = {u"http", u"https", u"zendrel"};
// Elements whose content is code rather than text: they go whole.
constexpr std::array kDroppedWithContent = {u"script", u"style"};

template <std::size_t N> bool holds(const std::array<const char16_t*, N>& names, QStringView name)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const char16_t* kept) { return name == QStringView(kept); });
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

struct Attribute {
    QString name; // lower case
    QStringView value;
    qsizetype start = 0; // where the attribute's text begins and ends in the input
    qsizetype end = 0;
};

struct Tag {
    QString name; // lower case
    QList<Attribute> attributes;
    qsizetype end = -1; // after its ">"; -1 when the input ends inside the tag
};

// Reads a tag as the browser's tokenizer does, from the first character of its name.
Tag readTag(QStringView html, qsizetype at)
{
    Tag tag;
    const qsizetype n = html.size();
    const auto endsName = [](QChar c) { return isBlank(c) || c == u'/' || c == u'>'; };
    while (at < n && !endsName(html[at]))
        tag.name += html[at++].toLower();
    while (at < n) {
        if (isBlank(html[at]) || html[at] == u'/') {
            ++at;
            continue;
        }
        if (html[at] == u'>') {
            tag.end = at + 1;
            return tag;
        }
        Attribute attribute;
        attribute.start = at;
        // A "=" in the first place belongs to the name.
        do
            attribute.name += html[at++].toLower();
        while (at < n && !endsName(html[at]) && html[at] != u'=');
        qsizetype after = at;
        while (after < n && isBlank(html[after]))
            ++after;
        if (after < n && html[after] == u'=') {
            at = after + 1;
            while (at < n && isBlank(html[at]))
                ++at;
            if (at < n && (html[at] == u'"' || html[at] == u'\'')) {
                const qsizetype close = html.indexOf(html[at], at + 1);
                if (close < 0)
                    return tag;
                attribute.value = html.mid(at + 1, close - at - 1);
                at = close + 1;
            } else {
                const qsizetype valueStart = at;
                while (at < n && !isBlank(html[at]) && html[at] != u'>')
                    ++at;
                attribute.value = html.mid(valueStart, at - valueStart);
            }
        }
        attribute.end = at;
        tag.attributes.append(attribute);
    }
    return tag;
}

bool isAsciiDigit(QChar c, bool hex)
{
    return (c >= u'0' && c <= u'9') || (hex && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')));
}

// The named references that can spell part of a scheme: its colon, or a blank the browser drops.
std::optional<QChar> namedCharacter(QStringView name)
{
    if (name == u"colon")
        return QChar(u':');
    if (name == u"Tab")
        return QChar(u'\t');
    if (name == u"NewLine")
        return QChar(u'\n');
    if (name == u"amp")
        return QChar(u'&');
    return std::nullopt;
}

// Whether an address may stay: no scheme (it stays inside the page scheme) or one of the listed schemes, as
// the browser reads it once character references are decoded and blanks and control characters dropped.
bool isSafeAddress(QStringView value)
{
    QString address;
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n; ++i) {
        QChar c = value[i];
        if (c == u'&' && i + 1 < n && value[i + 1] == u'#') {
            // A numeric reference: its digits, then an optional ";", as the browser reads it.
            const bool hex = i + 2 < n && (value[i + 2] == u'x' || value[i + 2] == u'X');
            const qsizetype digits = i + (hex ? 3 : 2);
            qsizetype end = digits;
            while (end < n && isAsciiDigit(value[end], hex))
                ++end;
            if (end > digits) {
                bool ok = false;
                const uint code = value.mid(digits, end - digits).toUInt(&ok, hex ? 16 : 10);
                c = ok && code < 0x10000 ? QChar(char16_t(code)) : QChar(QChar::ReplacementCharacter);
                i = end < n && value[end] == u';' ? end : end - 1;
            }
        } else if (c == u'&') {
            qsizetype end = i + 1;
            while (end < n && end - i <= 32 && (isAsciiLetter(value[end]) || isAsciiDigit(value[end], false)))
                ++end;
            if (end > i + 1 && end < n && value[end] == u';') {
                const std::optional<QChar> named = namedCharacter(value.mid(i + 1, end - i - 1));
                if (!named)
                    return false; // a reference this check does not read could stand for anything
                c = *named;
                i = end;
            }
        }
        if (c.unicode() > 0x20)
            address += c.toLower();
    }
    const qsizetype colon = address.indexOf(u':');
    if (colon < 0)
        return true;
    const QStringView scheme = QStringView(address).left(colon);
    if (scheme.isEmpty() || !isAsciiLetter(scheme.front()) ||
        !std::all_of(scheme.begin(), scheme.end(),
                     [](QChar c) { return c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.'; }))
        return true; // a colon after a path, a query or a fragment starts no scheme
    return holds(kAddressSchemes, scheme);
}

bool keepsAttribute(const Attribute& attribute)
{
    if (!holds(kKeptAttributes, attribute.name))
        return false;
    return !holds(kAddressAttributes, attribute.name) || isSafeAddress(attribute.value);
}

// The tag as written when all of it stays, else rebuilt from what stays.
void appendTag(QStringView html, qsizetype start, const Tag& tag, bool closing, QString& out)
{
    // An end tag's attributes mean nothing to the browser.
    if (closing ? tag.attributes.isEmpty()
                : std::all_of(tag.attributes.begin(), tag.attributes.end(), keepsAttribute)) {
        out += html.mid(start, tag.end - start);
        return;
    }
    if (closing) {
        out += QStringLiteral("</") + tag.name + u'>';
        return;
    }
    out += u'<' + tag.name;
    for (const Attribute& attribute : tag.attributes) {
        if (keepsAttribute(attribute))
            out += u' ' + attribute.name + QStringLiteral("=\"") +
                   attribute.value.toString().replace(u'"', QStringLiteral("&quot;")) + u'"';
    }
    out += u'>';
}

} // namespace

QString inertMarkup(QStringView html)
{
    QString out;
    out.reserve(html.size());
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        if (html[i] != u'<') {
            out += html[i++];
            continue;
        }
        if (html.mid(i).startsWith(u"<!--")) {
            const qsizetype end = html.indexOf(u"-->", i + 4);
            i = end < 0 ? n : end + 3;
            continue;
        }
        const bool closing = i + 1 < n && html[i + 1] == u'/';
        const qsizetype nameStart = i + (closing ? 2 : 1);
        if (nameStart >= n || !isAsciiLetter(html[nameStart])) {
            // "<!", "<?" and "</" without a name open a declaration or a bogus comment up to the next ">".
            if (closing || (nameStart < n && (html[nameStart] == u'!' || html[nameStart] == u'?'))) {
                const qsizetype end = html.indexOf(u'>', nameStart);
                i = end < 0 ? n : end + 1;
            } else {
                out += QStringLiteral("&lt;");
                ++i;
            }
            continue;
        }
        const Tag tag = readTag(html, nameStart);
        if (tag.end < 0)
            break; // a tag cut off by the end shows nothing
        const qsizetype start = i;
        i = tag.end;
        if (!closing && holds(kDroppedWithContent, tag.name)) {
            const qsizetype close = html.indexOf(QStringLiteral("</") + tag.name, i, Qt::CaseInsensitive);
            const qsizetype end = close < 0 ? -1 : html.indexOf(u'>', close);
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (holds(kKeptTags, tag.name))
            appendTag(html, start, tag, closing, out);
    }
    return out;
}

} // namespace dictionary
