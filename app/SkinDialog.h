// The base of the main dialog: its whole client area is one skin bitmap, its four command buttons are
// pictures (CBitmapBtn), and its five status texts are drawn straight onto the skin. Collapsed, the
// dialog shows the skin from CollapseOffset down: the button panel and the status bar only.
#pragma once

#include <memory>
#include <string>

#include "app/BitmapBtn.h"
#include "app/TextSlots.h"
#include "platform/classlib/Afx.h"

class CSkinDialog : public CDialog {
public:
    CSkinDialog(UINT templateId, UINT skinId, CWnd* parent);

    // Replaces the text of slot 0..4 (a null text is empty); with `redraw` its rectangle is repainted.
    // FALSE, changing nothing, for any other slot.
    BOOL SetText(int slot, const char* text, BOOL redraw);
    void SetTextFont(const char* face, int points, BOOL bold, BOOL italic);
    // The buttons' faces and enabled states for automatic play running or not.
    virtual void SetAutoPlayLook(BOOL on);
    // The Collapse button's faces for the dialog expanded or collapsed.
    virtual void SetExpandedLook(BOOL expanded);

    const std::string& Text(int slot) const { return texts_[slot]; }
    const RECT& TextRect(int slot) const { return textRects_[slot]; }

    BOOL Expanded = TRUE;        // the display is shown; 0 while collapsed
    int32_t CollapseOffset = 0;  // the skin row at the top of the client while collapsed

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return FALSE; }  // the skin covers every pixel
    void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    CBitmapBtn autoPlayButton_;
    CBitmapBtn playHintButton_;
    CBitmapBtn showHintButton_;
    CBitmapBtn collapseButton_;

private:
    void LayOutTexts();

    std::unique_ptr<CFont> font_;
    std::string texts_[kTextSlotCount];
    RECT textRects_[kTextSlotCount] = {};
    CBitmap skin_;
    CRect client_;
};
