#include "controls/file_dialog.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace controls
{

namespace
{

// The columns of the dialog's file list.
enum Column { Name, Size, Type, Modified };

/// The dialog's file list with its size, type and date columns written as a Chinese desktop writes them.
class ChineseFileColumns : public QIdentityProxyModel
{
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() == Name)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        switch (index.column()) {
        case Size:
            return info.isDir() ? QString() : sizeText(info.size());
        case Type:
            return info.isDir() ? QStringLiteral("文件夹") : typeText(info);
        case Modified:
            return m_chinese.toString(info.lastModified(), QStringLiteral("yyyy/M/d H:mm"));
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }

  private:
    // As a Chinese desktop names a type it knows no name for: by the name's extension. (The type names of the
    // MIME database follow the default locale, whose Chinese collation would put Chinese names before Latin
    // ones in the list.)
    static QString typeText(const QFileInfo& info)
    {
        const QString suffix = info.suffix().toUpper();
        return suffix.isEmpty() ? QStringLiteral("文件") : suffix + QStringLiteral(" 文件");
    }

    QString sizeText(qint64 bytes) const
    {
        if (bytes < 1024)
            return QStringLiteral("%1 字节").arg(bytes);
        double size = bytes / 1024.0;
        const char* unit = "KB";
        for (const char* larger : {"MB", "GB", "TB"}) {
            if (size < 1024)
                break;
            size /= 1024;
            unit = larger;
        }
        return m_chinese.toString(size, 'f', 1) + u' ' + QLatin1String(unit);
    }

    const QLocale m_chinese{QLocale::Chinese, QLocale::China};
};

// Every column as wide as its widest text; the dialog grows by what the columns need beyond its list's width.
void fitColumns(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    for (int column = Name; column <= Modified; ++column)
        view->resizeColumnToContents(column);
    const int missing = view->header()->length() - view->viewport()->width();
    if (missing <= 0)
        return;
    const QScreen* screen = dialog.screen();
    const int widest = screen ? screen->availableGeometry().width() : dialog.width() + missing;
    dialog.resize(std::min(dialog.width() + missing, widest), dialog.height());
}

} // namespace

void prepareFileDialog(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new ChineseFileColumns(&dialog));
    if (auto* files = dialog.findChild<QFileSystemModel*>()) {
        // The list fills in after the folder has been read; the columns are fitted once it has.
        QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog,
                         [&dialog] { QTimer::singleShot(0, &dialog, [&dialog] { fitColumns(dialog); }); });
    }
}

} // namespace controls
