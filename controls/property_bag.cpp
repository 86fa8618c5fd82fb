/*
 * Keeps properties as an ordered list of key and value pairs, searched from the front.
 */
#include "controls/property_bag.h"

namespace controls
{

QVariant PropertyBag::read(const QString& key, const QVariant& defaultValue) const
{
    for (const auto& [storedKey, value] : entries_) {
        if (storedKey == key)
            return value;
    }
    return defaultValue;
}

void PropertyBag::write(const QString& key, const QVariant& value, const QVariant& defaultValue)
{
    // Removing first keeps at most one entry per key, and moves a rewritten key to the end.
    // Writing the default also clears any older stored value.
    entries_.removeIf([&key](const auto& entry) { return entry.first == key; });
    if (value != defaultValue)
        entries_.append({key, value});
}

QStringList PropertyBag::keys() const
{
    QStringList result;
    for (const auto& entry : entries_)
        result.append(entry.first);
    return result;
}

} // namespace controls
