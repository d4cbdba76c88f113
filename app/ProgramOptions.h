// The modal options dialog (template IDD_PROGRAM_OPTIONS, "Program options"). It edits every option, writes
// the INI file on OK and raises OptionsChanged; the caller then re-reads the file with LoadOptions. Only the
// three pop-up answers go to their globals directly, and only on OK, so Cancel leaves file and globals alone.
#pragma once

#include <string>

#include "platform/classlib/Afx.h"

class CProgramOptions : public CDialog {
public:
    explicit CProgramOptions(CWnd* parent = nullptr);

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
    void SaveSettings();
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
};
