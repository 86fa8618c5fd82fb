#pragma once
// mybox1: the main window. It holds the reader and the quick-lookup bar; its load is the program's start-up
// sequence (the splash shows it on the bar's first wrap), and its unload gives back what the load took.

#include "platform/program_folder.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace reader {
class ReaderView;
}

class mybox1 final : public QWidget {
public:
    /// Builds the window and runs its load. programFolder holds the phonetic font and becomes appFolder.
    explicit mybox1(QString programFolder = platform::appFolder());
    /// The unload: unloads the dictionary and recorder windows when their states say they are open, and removes
    /// the phonetic font the load added.
    ~mybox1() override;

    /// The page-report handler: the reader page reports its title, its window status and its selection.
    void TitleChange(const QString& title, const QString& status, const QString& selection);

    /// "B": the reader pane alone; "AB": the book tree beside it.
    QString paneMode;
    /// Width, in twips, of the edge band in which a press starts a resize.
    int resizeMargin = 0;
    /// Set once the book tree is filled; until then the reader's navigations go ahead untouched.
    bool startupDone = false;

    // Controls that other windows drive.
    QWidget* PicUP;
    QWidget* ImageBeiJing;
    QWidget* PicBigWord;
    QLineEdit* StText3;
    QLabel* stLabel3;
    QLabel* stLabel4;
    QLabel* PicDatiLB4;
    reader::ReaderView* myweb2;

protected:
    /// Closing the main window is the exit command.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void load();
    void loadPhoneticFont();
    void clearLookupBar();
    void centreOnScreen();
    QString phoneticFontPath() const;

    QString m_programFolder;
    bool m_phoneticFontAdded = false;
};
