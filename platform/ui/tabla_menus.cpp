#include "platform/ui/tabla_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <map>

namespace caelumetra::platform::ui {
namespace {

QMenu* MenuDe(QMenuBar* barra, std::map<QString, QMenu*>& menus, const EntradaMenu& e) {
  QMenu*& menu = menus[e.menu];
  if (menu == nullptr) menu = barra->addMenu(e.menu);
  if (e.submenu.isEmpty()) return menu;
  QMenu*& sub = menus[e.menu + "\n" + e.submenu];
  if (sub == nullptr) {
    sub = menu->addMenu(e.submenu);
    sub->menuAction()->setVisible(false);
  }
  return sub;
}

QAction* BuscarEn(const QMenu* menu, const QString& texto) {
  for (QAction* a : menu->actions()) {
    if (a->text() == texto) return a;
    if (a->menu() != nullptr) {
      if (QAction* b = BuscarEn(a->menu(), texto)) return b;
    }
  }
  return nullptr;
}

}  // namespace

void CrearMenus(QMenuBar* barra, const std::vector<EntradaMenu>& tabla) {
  std::map<QString, QMenu*> menus;
  for (const EntradaMenu& e : tabla) {
    QMenu* menu = MenuDe(barra, menus, e);
    QAction* a = e.texto.isEmpty() ? menu->addSeparator() : menu->addAction(e.texto);
    a->setVisible(e.visible);
    if (!e.atajo.isEmpty()) a->setShortcut(e.atajo);
    if (e.texto.isEmpty()) continue;
    if (e.accion) {
      QObject::connect(a, &QAction::triggered, barra, [accion = e.accion] { accion(); });
    } else {
      a->setEnabled(false);
    }
    if (!e.submenu.isEmpty() && e.visible) menu->menuAction()->setVisible(true);
  }
}

QAction* BuscarAccion(const QMenuBar* barra, const QString& texto) {
  for (QAction* menu : barra->actions()) {
    if (menu->menu() == nullptr) continue;
    if (QAction* a = BuscarEn(menu->menu(), texto)) return a;
  }
  return nullptr;
}

}  // namespace caelumetra::platform::ui
