// A push button drawn as one of four pictures: normal, hover, pressed and disabled. Hovering is tracked by
// taking the mouse capture while the pointer is over the button, since nothing else tells a button that
// the pointer has left it.
#pragma once

#include "platform/classlib/Afx.h"

class CBitmapBtn : public CButton {
public:
    CBitmapBtn() = default;

    // Replaces the four faces with these bitmap resources; forgets any hover.
    void LoadBitmaps(UINT normal, UINT hover, UINT pressed, UINT disabled);

    void DrawItem(LPDRAWITEMSTRUCT item) override;

    BOOL hover = FALSE;

protected:
    void PreSubclassWindow() override;
    void OnKillFocus(CWnd* newWindow);
    void OnMouseMove(UINT flags, CPoint point);
    void OnCaptureChanged(CWnd* window);
    BOOL OnEraseBkgnd(CDC*) { return FALSE; }  // the face covers every pixel
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    void SetHandCursor();
    const CBitmap& FaceFor(UINT itemState) const;

    CBitmap normal_;
    CBitmap hoverFace_;
    CBitmap pressed_;
    CBitmap disabled_;
    HCURSOR handCursor_ = nullptr;
};
