#pragma once
// Qt's own dialogs and menus (print preview, text box menus, the web view's messages) speak the
// interface's language: Simplified Chinese, from the translations installed with Qt.

namespace platform
{

/// Loads Qt's Simplified Chinese translations into the running application. Returns how many
/// catalogues were loaded; a missing one leaves those texts in English.
int installQtTranslations();

} // namespace platform
