// The two dialog templates as stored, and as the dialog manager builds them.
#include "resourcenumbers.h"
#include "resourcereader.h"
#include "windowinfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads the stored template and parses it without creating a window. The checks are EXPECTs
// because an ASSERT cannot be used in a function that returns a value; after a failure the caller
// goes on with whatever was parsed.
DialogTemplate LoadDialog(WORD id) {
  std::vector<BYTE> bytes = ResourceBytes(RT_DIALOG, MAKEINTRESOURCEW(id));
  EXPECT_FALSE(bytes.empty()) << "no dialog " << id;
  DialogTemplate t = ParseDialog(bytes);
  EXPECT_FALSE(t.overrun) << "dialog " << id << " ends early";
  return t;
}

const WORD kStatic = 0x0082;
const WORD kButton = 0x0080;
// The id -1 in 16 bits. The About box's three static controls share it, so they are told apart by
// their order, not by id.
const DWORD kNoId = 0xFFFF;

TEST(Dialogs, AboutBoxIsAStandardTemplateWithItsFieldsAndFont) {
  DialogTemplate t = LoadDialog(kAboutBoxTemplate);
  EXPECT_FALSE(t.extended);
  EXPECT_EQ(t.style, 0x80C800C0u);
  EXPECT_EQ(t.exStyle, 0u);
  EXPECT_EQ(t.x, 0);
  EXPECT_EQ(t.y, 0);
  EXPECT_EQ(t.cx, 235);
  EXPECT_EQ(t.cy, 55);
  EXPECT_EQ(t.menu, Name(L""));
  EXPECT_EQ(t.windowClass, Name(L""));
  EXPECT_EQ(t.title, L"Info über Velmora");
  EXPECT_EQ(t.pointSize, 8);
  EXPECT_EQ(t.face, L"MS Sans Serif");
}

TEST(Dialogs, AboutBoxControlsInTabOrder) {
  const std::vector<DialogItem> expected = {
      {0x50000003, 0, 11, 17, 20, 20, kNoId, Id(kStatic), Id(kIconResource)},
      {0x50020080, 0, 40, 10, 119, 8, kNoId, Id(kStatic), Name(L"Velmora Version 1.0")},
      {0x50020000, 0, 40, 25, 119, 8, kNoId, Id(kStatic), Name(L"Copyright (C) 2026 Velmora-Team")},
      {0x50030001, 0, 178, 7, 50, 14, IDOK, Id(kButton), Name(L"OK")},
  };
  EXPECT_EQ(LoadDialog(kAboutBoxTemplate).items, expected);
}

TEST(Dialogs, MainDialogIsAnExtendedTemplateWithoutControls) {
  DialogTemplate t = LoadDialog(kMainDialogTemplate);
  EXPECT_TRUE(t.extended);
  EXPECT_EQ(t.version, 1);
  EXPECT_EQ(t.signature, 0xFFFF);
  EXPECT_EQ(t.helpId, 0u);
  EXPECT_EQ(t.exStyle, 0x00040000u);
  EXPECT_EQ(t.style, 0x90CF0040u);
  EXPECT_EQ(t.x, 0);
  EXPECT_EQ(t.y, 0);
  EXPECT_EQ(t.cx, 380);
  EXPECT_EQ(t.cy, 270);
  EXPECT_EQ(t.menu, Name(L""));
  EXPECT_EQ(t.windowClass, Name(L""));
  EXPECT_EQ(t.title, L"Velmora");
  EXPECT_EQ(t.pointSize, 8);
  EXPECT_EQ(t.weight, 0);
  EXPECT_EQ(t.italic, 0);
  EXPECT_EQ(t.charset, 1);
  EXPECT_EQ(t.face, L"MS Sans Serif");
  EXPECT_TRUE(t.items.empty());
}

// TRUE for WM_INITDIALOG lets the dialog manager set the default focus; FALSE for the rest leaves
// them to its default handling.
INT_PTR CALLBACK IgnoreMessages(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG;
}

struct Child {
  std::wstring className;
  int id;
  std::wstring text;
  bool operator==(const Child& o) const {
    return className == o.className && id == o.id && text == o.text;
  }
};

// GoogleTest finds this by the argument's type and uses it to print the children when a comparison
// fails.
void PrintTo(const Child& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.className) << " id " << c.id << " "
      << ::testing::PrintToString(c.text);
}

// The children in z-order, which is template order. An icon control stands
// for its text as "<icon>" once it shows an icon.
std::vector<Child> Children(HWND dialog) {
  std::vector<Child> children;
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    std::wstring text = WindowText(c);
    // The static type is a number in the low bits, not a set of flags, so it has to be masked and
    // compared whole: SS_ICON is 3 and shares bits with SS_CENTER (1) and SS_RIGHT (2).
    if (ClassName(c) == L"Static" && (GetWindowLongW(c, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
      text = SendMessageW(c, STM_GETICON, 0, 0) ? L"<icon>" : L"<no icon>";
    children.push_back({ClassName(c), GetDlgCtrlID(c), text});
  }
  return children;
}

// The dialog manager accepts both templates and finds icon 128 for the icon
// control.
TEST(Dialogs, DialogManagerBuildsTheAboutBox) {
  HWND dialog = CreateDialogParamW(ResourceModule(), MAKEINTRESOURCEW(kAboutBoxTemplate), nullptr,
                                   IgnoreMessages, 0);
  ASSERT_NE(dialog, nullptr) << "error " << GetLastError();
  EXPECT_EQ(WindowText(dialog), L"Info über Velmora");

  const std::vector<Child> expected = {
      {L"Static", 0xFFFF, L"<icon>"},
      {L"Static", 0xFFFF, L"Velmora Version 1.0"},
      {L"Static", 0xFFFF, L"Copyright (C) 2026 Velmora-Team"},
      {L"Button", IDOK, L"OK"},
  };
  EXPECT_EQ(Children(dialog), expected);

  HWND ok = GetDlgItem(dialog, IDOK);
  EXPECT_EQ(GetWindowLongW(ok, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  DestroyWindow(dialog);
}

TEST(Dialogs, DialogManagerBuildsTheMainDialog) {
  HWND dialog = CreateDialogParamW(ResourceModule(), MAKEINTRESOURCEW(kMainDialogTemplate), nullptr,
                                   IgnoreMessages, 0);
  ASSERT_NE(dialog, nullptr) << "error " << GetLastError();
  EXPECT_EQ(WindowText(dialog), L"Velmora");
  EXPECT_TRUE(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_TRUE(Children(dialog).empty());
  DestroyWindow(dialog);
}

}  // namespace
