#pragma once

/// Qt's own texts, those of its file dialogs, message boxes and text fields' menus, in Chinese like the application's.
/// Only the catalogue of Qt's base modules is loaded, so that the start stays short; where it is not installed Qt
/// speaks English. Install it once the application exists and before the first window is made.
void installQtTranslation();
