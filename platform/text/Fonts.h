// Logical fonts. Every face name is drawn by one of Debian's Liberation fonts: Liberation Sans for the
// dialog and sans-serif faces ("MS Sans Serif", "Arial", none), Liberation Mono for the fixed-pitch ones
// and Liberation Serif for the serif ones; they share the metrics of the faces they stand in for.
#pragma once

#include "platform/WinTypes.h"

#define LF_FACESIZE 32

#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_BOLD 700

#define DEFAULT_CHARSET 1
#define ANSI_CHARSET 0
#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define PROOF_QUALITY 2
#define DEFAULT_PITCH 0
#define FF_DONTCARE 0

struct LOGFONTA {
    LONG lfHeight;  // < 0: character (em) height in pixels; > 0: cell height; 0: the default size
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    CHAR lfFaceName[LF_FACESIZE];
};
typedef LOGFONTA* LPLOGFONTA;

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR faceName);
HFONT CreateFontIndirectA(const LOGFONTA* font);

// GetStockObject indexes that name fonts.
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17

// The font a DC draws with before one is selected: 8-point "MS Sans Serif" (11 pixels at 96 dpi).
HFONT StockFontHandle();
// A font kept for the whole run like the stock font (never counted, never deleted), one per description.
HFONT StockFontLike(int height, int weight, LPCSTR faceName);
// The description of a font handle (the stock font for null or an unknown handle).
LOGFONTA FontDescription(HFONT font);
