#pragma once
// MainWindow: the main window. A borderless window with its own frame, menu bar, side bar and panes around
// the reader; its load is the program's start-up sequence (the splash shows it on the bar's first wrap), and
// its unload gives back what the load took. The parts live in their own classes; this class composes them and
// holds the commands and keys that join them.

#include "dictionary/lookup_bar_control.h"
#include "platform/button_call.h"
#include "platform/program_folder.h"
#include "platform/text_slot.h"
#include "shell/shortcut_keys.h"
#include "shell/work_area_fit.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;

namespace dictionary
{
class PaintedStrip;
class QuickLookupBar;
class WordCapture;
} // namespace dictionary

namespace reader
{
class BookTree;
class ReaderView;
class TextLoader;
class FindBox;
} // namespace reader

namespace shell
{

class MainFrame;
class MenuBar;
class MenuCommandTimer;
class PaneArea;
class ReaderPopupMenu;
class VoiceWindowsSpeaker;

class MainWindow final : public QWidget, public dictionary::PageMenus
{
  public:
    /// Builds the window and runs its load. programFolder holds the phonetic font and becomes appFolder.
    explicit MainWindow(QString programFolder = platform::appFolder());
    /// The unload: unloads the dictionary and recorder windows when their states say they are open, and
    /// removes the phonetic font the load added.
    ~MainWindow() override;

    /// The page-report handler: the reader page reports its title, its window status and its selection, and
    /// the word capture turns them into the quick-lookup bar's word and the voices' speech.
    void pageReported(const QString& title, const QString& status, const QString& selection);

    /// "B": the reader pane alone; "AB": the book tree beside it.
    const QString& paneMode() const;
    /// Width, in twips, of the edge band in which a press starts a resize.
    int resizeMargin = 0;
    /// Set once the book tree is filled; until then the reader's navigations go ahead untouched.
    bool startupDone = false;
    /// The title the title bar shows.
    QString titleCaption = QStringLiteral("Zendrel 2010");

    // Menus and commands.
    /// Closes both drop-down lists, puts the headers back and stops the menu timer.
    void closeMenus() override;
    /// The item click: closes the lists and runs command index one short tick later.
    void menuItemClicked(int index);
    /// Runs a menu command (0 to 11; any other index runs none).
    void doMenuCommand(int index);
    /// The key handler: every key-down while the window is active, before the control with the focus gets it.
    /// Returns true when the key was used up (Alt+T, Alt+P).
    bool handleKeyDown(int virtualKey, int modifiers);
    const QString& altF4KeysSoFar() const { return shortcutKeys_.altF4KeysSoFar(); }

    // Work area and taskbar.
    /// The title bar's double-click: fits the window to the work area, or puts the old geometry back.
    void toggleWorkAreaMax();
    bool workAreaMaximized() const { return workArea_.workAreaMaximized(); }
    /// The maximise caption button: the system's maximise.
    void maximiseByButton();
    /// The restore caption button.
    void restoreFromMaximised();
    /// The window goes to its taskbar entry.
    void minimiseOperation();
    /// The window comes back in the normal state.
    void restoreOperation();
    /// The taskbar's requests arrive here as "zuixiao", "zuida" or "huanyuan".
    platform::TextSlot taskbarRequest{QStringLiteral("formZuangTai")};

    /// Hides the reader popup menu when it is loaded.
    void hidePopup() override;
    /// Opens the reader popup at a page point, "x/y" in pixels, through rightClickButton.
    void openPopupAt(const QString& point) override;
    /// The reader popup menu, loaded with the window.
    ReaderPopupMenu* popupMenu() const;

    // Hidden buttons other windows press.
    /// A list window's chosen item index arrives as its argument (caption "传递菜单点击").
    platform::ButtonCall menuClickButton{QStringLiteral("menuClickButton"), QStringLiteral("传递菜单点击")};
    /// Mixed reading of the page's selection; its click comes with the voice service.
    platform::ButtonCall readSelectionButton{QStringLiteral("readSelectionButton"),
                                             QStringLiteral("选择的中英文段混读")};
    /// Opens the reader popup at the page point its argument holds ("x/y" in pixels).
    platform::ButtonCall rightClickButton{QStringLiteral("rightClickButton"), QStringLiteral("鼠标右击")};
    /// Opens the maker's page "TwoLook.asp".
    platform::ButtonCall makerPageButton{QStringLiteral("makerPageButton"), QStringLiteral("WEB")};

    // Controls that other windows drive.
    QWidget* topBand;
    QWidget* contentFrame;
    QWidget* headerStrip;
    /// The quick-lookup bar on headerStrip; searchBox, resultLabel, phoneticLabel and phoneticPanel are its
    /// controls.
    dictionary::QuickLookupBar* lookupBar;
    QLineEdit* searchBox;
    QLineEdit* speedTip;
    QLabel* resultLabel;
    QLabel* phoneticLabel;
    dictionary::PaintedStrip* phoneticPanel;
    QLabel* makerLink;
    QWidget* speedSlider;
    QWidget* speakerPicture;
    reader::ReaderView* readerView;
    /// The reader's loader: documents into the page, the re-render reRenderButton, find next.
    std::unique_ptr<reader::TextLoader> textLoader;
    /// The book tree in the tree pane.
    reader::BookTree* bookTree = nullptr;
    /// The find box, loaded on first use.
    reader::FindBox& findBox();
    /// Moves the find box beside the reader, inside the work area.
    void placeFindBox();

    MainFrame* frame() const { return frame_; }
    MenuBar* menuBar() const { return menuBar_; }
    PaneArea* panes() const { return panes_; }

  protected:
    /// Closing the main window (its taskbar entry's close) is the exit command.
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void buildPopupMenu();
    void load();
    void loadPhoneticFont();
    /// A right click on the lookup bar's result opens the reader popup at that screen point.
    void openPopupAtScreenPoint(const QPoint& globalPosition);
    void centreOnScreen();
    void relayTaskbarRequest();
    void openPopupAtReportedPoint();
    void printPreview();
    void openGrammarHelp();
    void openMakerPage(const QString& path);
    QRect geometryInTwips() const;
    void setGeometryInTwips(const QRect& twips);
    QString phoneticFontPath() const;

    QString m_programFolder;
    bool m_phoneticFontAdded = false;
    MainFrame* frame_ = nullptr;
    MenuBar* menuBar_ = nullptr;
    PaneArea* panes_ = nullptr;
    MenuCommandTimer* commandTimer_ = nullptr;
    ShortcutKeys shortcutKeys_;
    WorkAreaFit workArea_;
    std::unique_ptr<VoiceWindowsSpeaker> speaker_;
    std::unique_ptr<dictionary::WordCapture> capture_;
    // Both are child windows of this one; the pointers clear themselves should either be unloaded first.
    QPointer<QWidget> popup_;
    QPointer<QWidget> findBox_;
    /// The maximised state came from the caption button, not from the taskbar.
    bool maximisedByButton_ = false;
};

} // namespace shell
