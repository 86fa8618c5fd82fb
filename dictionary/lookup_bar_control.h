#pragma once
// What the word capture drives in the quick-lookup bar and in the main window around it.

#include <QString>

namespace dictionary
{

/// The quick-lookup bar as the word capture sees it (QuickLookupBar implements it).
class LookupBarControl
{
  public:
    virtual ~LookupBarControl() = default;

    /// The text of the search box.
    virtual QString searchText() const = 0;
    /// Sets the search box text; a change runs the box's lookup at once (unless a selection is being
    /// dragged).
    virtual void setSearchText(const QString& text) = 0;
    /// Gives the search box the keyboard focus.
    virtual void focusSearchBox() = 0;
    /// Notes that the search box does not have the focus: the page was pressed.
    virtual void markSearchBoxUnfocused() = 0;
    /// While true, a change of the search box does not look the text up.
    virtual void setPageSelecting(bool selecting) = 0;
    /// The release lookup: clears the result and looks up the text the box last held.
    virtual void lookUpReleasedSelection() = 0;
    /// Empties the search box and the whole result.
    virtual void clearBar() = 0;
};

/// The reader page's popup menu and the main window's drop-down menus.
class PageMenus
{
  public:
    virtual ~PageMenus() = default;

    /// Opens the popup menu at a page point, "x/y" in pixels (the argument rightClickButton is pressed with).
    virtual void openPopupAt(const QString& point) = 0;
    /// Hides the popup menu window.
    virtual void hidePopup() = 0;
    /// closeMenus: closes the drop-down menus of the main window.
    virtual void closeMenus() = 0;
};

} // namespace dictionary
