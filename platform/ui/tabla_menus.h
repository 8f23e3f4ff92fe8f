#pragma once
// A window's menus as one table: each row names its menu (and submenu),
// its caption, what it runs and its shortcut. A new tool window adds its
// row to the table of the window that hosts it; the window itself gains no
// slot for it.

#include <QKeySequence>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenuBar;

namespace caelumetra::platform::ui {

struct EntradaMenu {
  QString menu;                   // caption of the menu in the bar, with its mnemonic ("&Cartas")
  QString texto;                  // caption of the entry; empty for a separator
  std::function<void()> accion;   // what the entry runs; none: shown but not available yet
  QKeySequence atajo = {};
  bool visible = true;
  QString submenu = {};           // set: the entry goes into that submenu of `menu`
};

// Fills the bar: menus and submenus in the order they first appear in the
// table, entries in table order. A submenu is visible while one of its
// entries is.
void CrearMenus(QMenuBar* barra, const std::vector<EntradaMenu>& tabla);

// The entry with that exact caption in the bar's menus and submenus, or a
// submenu's own action (nullptr when there is none).
QAction* BuscarAccion(const QMenuBar* barra, const QString& texto);

}  // namespace caelumetra::platform::ui
