/*
 * Paints the main dialog as one skin bitmap, five status texts drawn on it, and four picture
 * buttons whose faces follow the play and expand states. The constructor loads the skin, and
 * OnInitDialog takes the client size, lays out the text rectangles and gives the buttons their
 * first faces. SetText stores a text and repaints only its rectangle. OnPaint copies the skin from
 * row 0, or from CollapseOffset while collapsed, then draws every text over it. OnSize keeps the
 * rectangles in step with the client, anchored to its right and bottom edges.
 */
#include "app/SkinDialog.h"

#include "app/SkinPainter.h"
#include "res/resource.h"

namespace {

// The four faces of each button look: normal, hover, pressed, disabled.
struct FaceSet {
    // LoadFaces passes these bitmap resource IDs to LoadBitmaps in this order.
    UINT normal, hover, pressed, disabled;
};
// The Stop look replaces the Autoplay look while automatic play runs, and the Expand look replaces
// the Collapse look while collapsed.
constexpr FaceSet kAutoplayFaces = {150, 151, 152, 224};
constexpr FaceSet kStopFaces = {153, 154, 155, 219};
constexpr FaceSet kPlayHintFaces = {144, 145, 146, 222};
constexpr FaceSet kShowHintFaces = {147, 148, 149, 223};
constexpr FaceSet kCollapseFaces = {138, 139, 140, 220};
constexpr FaceSet kExpandFaces = {141, 142, 143, 221};

void LoadFaces(CBitmapBtn& button, const FaceSet& faces) {
    button.LoadBitmaps(faces.normal, faces.hover, faces.pressed, faces.disabled);
}

}  // namespace

BEGIN_MESSAGE_MAP(CSkinDialog, CDialog)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
END_MESSAGE_MAP()

CSkinDialog::CSkinDialog(UINT templateId, UINT skinId, CWnd* parent) : CDialog(templateId, parent) {
    // The skin is loaded with the object, before any window exists, so the first paint already has
    // it.
    skin_.LoadBitmap(skinId);
}

void CSkinDialog::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_AUTOPLAY, autoPlayButton_);
    DDX_Control(exchange, IDC_PLAY_HINT, playHintButton_);
    DDX_Control(exchange, IDC_SHOW_HINT, showHintButton_);
    DDX_Control(exchange, IDC_COLLAPSE, collapseButton_);
}

BOOL CSkinDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // Each new dialog starts expanded, whatever the field held before.
    Expanded = TRUE;
    GetClientRect(&client_);
    // The dialog may have been sized before this object was attached to it: lay the texts out now.
    LayOutTexts();
    // The buttons start with the idle faces: Autoplay, and Collapse because the dialog starts
    // expanded.
    LoadFaces(autoPlayButton_, kAutoplayFaces);
    LoadFaces(playHintButton_, kPlayHintFaces);
    LoadFaces(showHintButton_, kShowHintFaces);
    LoadFaces(collapseButton_, kCollapseFaces);
    return TRUE;
}

BOOL CSkinDialog::SetText(int slot, const char* text, BOOL redraw) {
    // For a slot outside 0..4 nothing is stored.
    if (slot < 0 || slot >= kTextSlotCount) {
        return FALSE;
    }
    texts_[slot] = text ? text : "";
    // Before the window exists the text is only stored, and the first paint shows it.
    if (redraw && m_hWnd) {
        // The old text is not erased on its own: the next paint draws the skin under the new one.
        InvalidateRect(&textRects_[slot], TRUE);
    }
    return TRUE;
}

void CSkinDialog::SetTextFont(const char* face, int points, BOOL bold, BOOL italic) {
    // The unique_ptr frees the old font, and the new one is used from the next paint on.
    font_ = std::make_unique<CFont>();
    font_->Attach(CreateSkinFont(face, points, bold, italic));
}

void CSkinDialog::SetAutoPlayLook(BOOL on) {
    // While running, the button shows the Stop faces and neither hint button can be used. When
    // idle, Play Hint is enabled again and Show Hint is enabled only while expanded.
    if (on) {
        LoadFaces(autoPlayButton_, kStopFaces);
        showHintButton_.EnableWindow(FALSE);
    } else {
        LoadFaces(autoPlayButton_, kAutoplayFaces);
        showHintButton_.EnableWindow(Expanded ? TRUE : FALSE);
    }
    playHintButton_.EnableWindow(on ? FALSE : TRUE);
    UpdateWindow();
    Invalidate(TRUE);
}

void CSkinDialog::SetExpandedLook(BOOL expanded) {
    LoadFaces(collapseButton_, expanded ? kCollapseFaces : kExpandFaces);
    UpdateWindow();
    Invalidate(TRUE);
}

void CSkinDialog::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // Collapsed, the copy starts CollapseOffset rows down the skin, so the client shows the skin's
    // lower part.
    PaintSkin(dc, static_cast<HBITMAP>(skin_.m_hObject), client, Expanded ? 0 : CollapseOffset);
    // With no font set yet, Arial 10 is made once here and kept for later paints.
    if (!font_) {
        SetTextFont("Arial", 10, FALSE, FALSE);
    }
    DrawTextSlots(dc, *font_, texts_, textRects_);
}

void CSkinDialog::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // A zero height keeps the last layout, so restoring the dialog shows the texts where they
    // were.
    if (cy < 1) {
        return;  // minimized
    }
    GetClientRect(&client_);
    LayOutTexts();
}

void CSkinDialog::LayOutTexts() {
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        // Example: a 300 by 200 client puts the status line at left 24, top 181, right 240, bottom
        // 198.
        textRects_[slot] = TextSlotRect(slot, client_.Width(), client_.Height());
    }
}
