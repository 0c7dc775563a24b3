// CPaneLayoutMenu: the owner-drawn popup of four pane layout pictures that
// a form window's frame puts into the main menu in place of "Pane &Layout";
// the frame handles the commands 2000 to 2003 and checks its layout.
#pragma once

#include <memory>
#include <vector>

#include "afxmenu.h"

class CPaneLayoutMenu : public CMenu {
 public:
  CPaneLayoutMenu() { CreateLayoutMenu(); }
  ~CPaneLayoutMenu() override { DestroyLayoutMenu(); }

  // A new empty popup and item list.
  void CreateLayoutMenu();
  // The four layouts as owner-drawn items, each with its record as data.
  void AddLayoutItems();
  void RemoveLayoutItems();
  // Frees the records and destroys the menu.
  void DestroyLayoutMenu();

  // Every item as wide as the check mark and the first picture together.
  void MeasureItem(MEASUREITEMSTRUCT* mi) override;
  void DrawItem(DRAWITEMSTRUCT* di) override;

  struct Item {
    UINT command;
    UINT bitmap;
  };

 private:
  std::vector<std::unique_ptr<Item>> m_items;
};
