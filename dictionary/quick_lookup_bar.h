#pragma once
// The quick-lookup bar at the top of the reading area: the search box, the phonetic panel in the phonetic
// font, and the result strip with the explanation or the pinyin.
// Every change of the search box looks its text up at once: Chinese in the pinyin file, English in
// the combined dictionary. The main window's header strip hosts it.

#include "dictionary/lookup_bar_control.h"

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QMenu;

namespace dictionary
{

class PaintedStrip;

class QuickLookupBar final : public QWidget, public LookupBarControl
{
    Q_OBJECT
  public:
    /// programFolder holds the data files and the phonetic font "Orvanne.ttf", which the bar adds
    /// for its own use and removes again when it goes.
    explicit QuickLookupBar(QString programFolder, QWidget* parent = nullptr);
    ~QuickLookupBar() override;

    /// The search box's own menu (undo, cut, copy, paste...), new for every call; the caller owns it.
    QMenu* searchBoxMenu() const;

    /// The strip's background picture, painted under every result.
    void setBackgroundPicture(const QPixmap& picture);

    /// lookupPinyinInBar: shows the pinyin of the search box text in the result strip.
    void lookupPinyinInBar();
    /// lookupEnglishInBar: shows the phonetic transcription and the explanation of the search box text.
    void lookupEnglishInBar();
    /// The double click on the result: puts the result (after an English lookup, the word,
    /// "   /   " and the explanation) on the clipboard.
    void copyResult();

    // LookupBarControl, driven by the word capture.
    QString searchText() const override;
    void setSearchText(const QString& text) override;
    void focusSearchBox() override;
    void markSearchBoxUnfocused() override;
    void setPageSelecting(bool selecting) override;
    void lookUpReleasedSelection() override;
    void clearBar() override;

    QLineEdit* searchBox;
    /// Hidden: holds the result text and where it is printed.
    QLabel* resultLabel;
    /// Hidden: holds the phonetic text and the rectangle of the phonetic panel.
    QLabel* phoneticLabel;
    PaintedStrip* phoneticPanel;
    PaintedStrip* resultStrip;

  signals:
    /// A right click on the result strip asks for the reader's popup menu at this screen point.
    void popupRequested(const QPoint& globalPosition);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildControls();
    void onSearchTextChanged();
    void onEnterInSearchBox();
    void hidePhoneticPanel();
    /// Paints the result strip from left to the bar's right edge with resultLabel's caption.
    void paintResultStrip(int left);
    /// Where the result strip starts: a gap right of the phonetic panel.
    int resultLeft() const;
    void placeSearchBox();

    QString m_programFolder;
    QString m_phoneticFontPath;
    bool m_phoneticFontAdded = false;
    /// Whether the search box has the focus ("got") or not ("lost").
    bool m_searchBoxFocused = false;
    /// The search box text last seen by the change handler.
    QString m_lastSearchText;
    bool m_pageSelecting = false;
};

} // namespace dictionary
