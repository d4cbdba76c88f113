// The modal options dialog (template IDD_PROGRAM_OPTIONS, "Program options"). It edits every option of
// the table in app/OptionTable.h, each in its control, writes the INI file on OK and raises OptionsChanged;
// the caller then re-reads the file with LoadOptions. Only the three pop-up answers go to their globals
// directly, and only on OK, so Cancel leaves file and globals alone. When the file can't be written, OK says
// so in a message box (the file and the reason) and sets every global itself, so the choices hold for this
// run; the caller then must not read the file back.
#pragma once

#include <string>

#include "app/OptionTable.h"
#include "platform/classlib/Afx.h"

class CProgramOptions : public CDialog {
public:
    explicit CProgramOptions(CWnd* parent = nullptr);

    // False after an OK whose choices could not be written to the file.
    bool Saved() const { return saved_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnDefault();
    void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    void OnPlaySoundCheck();
    void OnTestSound();
    void OnBrowseSound();
    void OnAlwaysPlayAgain();
    void OnSelChangePlayTime();
    DECLARE_MESSAGE_MAP()

private:
    // What each option of the table shows in the controls, by the table's order: UpdateData moves them.
    struct Choice {
        int number = 0;  // a flag's 0 or 1, a position, an item's index
        std::string text;
    };

    // The choice of the option held in the variable at `address`.
    Choice& ChoiceOf(const void* address) { return choices_[OptionIndex(address)]; }
    void LoadFromGlobals();
    // The choices in the controls, and the controls that hang on them enabled to match.
    void ShowChoices();
    // True when every key reached the file; otherwise tells the user why not.
    bool SaveSettings();
    void StoreToGlobals();
    void ShowSpeedCaption();

    CButton browseButton_;
    CButton testSoundButton_;
    CSliderCtrl speedSlider_;
    CComboBox playTimeCombo_;
    Choice choices_[kOptionCount];
    bool saved_ = true;
};
