#pragma once
// The store a host window keeps its controls' properties in: keys in the order they were written, and a
// value equal to its default left out, so that a control read back from it gets the default again.

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace controls
{

class PropertyBag
{
  public:
    /// The stored value, or defaultValue when the key is missing.
    QVariant read(const QString& key, const QVariant& defaultValue) const;
    /// Stores value under key, or leaves the key out when value equals defaultValue.
    void write(const QString& key, const QVariant& value, const QVariant& defaultValue);
    /// The keys stored, in the order they were written.
    QStringList keys() const;

  private:
    QList<QPair<QString, QVariant>> entries_;
};

} // namespace controls
