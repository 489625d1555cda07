// Intuition: the window and its input messages.
#pragma once

#include "platform/exec.h"
#include "platform/graphics.h"

struct Screen {
  WORD Width = 0;
  WORD Height = 0;
};

struct Window {
  WORD LeftEdge = 0;
  WORD TopEdge = 0;
  WORD Width = 0;
  WORD Height = 0;
  WORD MouseY = 0;  // the pointer, relative to the window, as it is now
  WORD MouseX = 0;
  ULONG IDCMPFlags = 0;
  ULONG Flags = 0;
  RastPort* RPort = nullptr;
  MsgPort* UserPort = nullptr;
  Screen* WScreen = nullptr;
};

struct IntuiMessage {
  Message ExecMessage;
  ULONG Class;
  UWORD Code;
  UWORD Qualifier;
  APTR IAddress;
  WORD MouseX;  // where the pointer was when the message was sent
  WORD MouseY;
  ULONG Seconds;
  ULONG Micros;
  Window* IDCMPWindow;
};

struct NewWindow;

inline constexpr ULONG IDCMP_NEWSIZE = 0x00000002;
inline constexpr ULONG IDCMP_REFRESHWINDOW = 0x00000004;
inline constexpr ULONG IDCMP_MOUSEBUTTONS = 0x00000008;
inline constexpr ULONG IDCMP_MOUSEMOVE = 0x00000010;
inline constexpr ULONG IDCMP_MENUPICK = 0x00000100;
inline constexpr ULONG IDCMP_CLOSEWINDOW = 0x00000200;
inline constexpr ULONG IDCMP_RAWKEY = 0x00000400;
inline constexpr ULONG IDCMP_VANILLAKEY = 0x00200000;
inline constexpr ULONG IDCMP_INTUITICKS = 0x00400000;

inline constexpr UWORD SELECTDOWN = 0x68;
inline constexpr UWORD SELECTUP = 0xE8;
inline constexpr UWORD MENUDOWN = 0x69;
inline constexpr UWORD MENUUP = 0xE9;
inline constexpr UWORD IECODE_UP_PREFIX = 0x80;

inline constexpr UWORD IEQUALIFIER_LSHIFT = 0x0001;
inline constexpr UWORD IEQUALIFIER_RSHIFT = 0x0002;
inline constexpr UWORD IEQUALIFIER_CAPSLOCK = 0x0004;
inline constexpr UWORD IEQUALIFIER_CONTROL = 0x0008;

inline constexpr ULONG WFLG_DEPTHGADGET = 0x00000004;
inline constexpr ULONG WFLG_BORDERLESS = 0x00000800;

// Window attribute tags: our own numbering.
inline constexpr ULONG WA_Dummy = TAG_USER + 99;
inline constexpr ULONG WA_Left = WA_Dummy + 1;
inline constexpr ULONG WA_Top = WA_Dummy + 2;
inline constexpr ULONG WA_Width = WA_Dummy + 3;
inline constexpr ULONG WA_Height = WA_Dummy + 4;
inline constexpr ULONG WA_IDCMP = WA_Dummy + 7;
inline constexpr ULONG WA_Flags = WA_Dummy + 8;
inline constexpr ULONG WA_SizeGadget = WA_Dummy + 30;
inline constexpr ULONG WA_DragBar = WA_Dummy + 31;
inline constexpr ULONG WA_DepthGadget = WA_Dummy + 32;
inline constexpr ULONG WA_CloseGadget = WA_Dummy + 33;
inline constexpr ULONG WA_SmartRefresh = WA_Dummy + 39;
inline constexpr ULONG WA_Activate = WA_Dummy + 42;
inline constexpr ULONG WA_NewLookMenus = WA_Dummy + 48;

Window* OpenWindowTagList(const NewWindow* newWindow, const TagItem* tagList);
void CloseWindow(Window* window);
