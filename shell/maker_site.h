#pragma once
// The maker's web site: the one place its address is kept.

#include <QString>
#include <QUrl>

namespace shell
{

inline const QString kMakerSite = QStringLiteral("https://zendrel.example.com/");

/// A page of the maker's site by its path ("index.asp", "TwoLook.asp").
inline QUrl makerPage(const QString& path)
{
    return QUrl(kMakerSite).resolved(QUrl(path));
}

/// What the title bar's corner says when the pointer rests on it.
inline QString makerTooltip()
{
    return QStringLiteral("Zendrel 制作组  ") + kMakerSite;
}

} // namespace shell
