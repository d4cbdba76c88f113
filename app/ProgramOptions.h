// The modal options dialog (template IDD_PROGRAM_OPTIONS, "Program options"). It edits every option, writes the INI file
// on OK and raises OptionsChanged; the caller then re-reads the file with LoadOptions. Only the three
// pop-up answers go to their globals directly, and only on OK, so Cancel leaves file and globals alone.
// When the file can't be written, OK says so in a message box (the file and the reason) and sets every
// global itself, so the choices hold for this run; the caller then must not read the file back.
#pragma once

#include <string>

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
    void LoadFromGlobals();
    // True when every key reached the file; otherwise tells the user why not.
    bool SaveSettings();
    void StoreToGlobals();
    void ShowSpeedCaption();
    void SetRadios(BOOL playRobot, BOOL allowJoining, BOOL extendTime);

    CButton browseButton_;
    CButton testSoundButton_;
    CSliderCtrl speedSlider_;
    CComboBox playTimeCombo_;
    BOOL alwaysOnTop_ = FALSE;
    BOOL alwaysHint_ = FALSE;
    BOOL minimizeToTray_ = FALSE;
    BOOL alwaysPlayAgain_ = FALSE;
    BOOL playSoundOnStart_ = FALSE;
    std::string soundFile_;
    BOOL noFives_ = FALSE;
    bool saved_ = true;
};
