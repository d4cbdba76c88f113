#include "app/ProgramOptions.h"

#include <cstdio>

#include "app/Config.h"
#include "app/DialogIcons.h"
#include "app/IniKeys.h"
#include "app/ModulePaths.h"
#include "app/OptionTable.h"
#include "platform/Windows.h"
#include "platform/classlib/FileDialog.h"
#include "res/resource.h"

HICON BrowseIcon = nullptr;
HICON TestSoundIcon = nullptr;

namespace {

// The combo's items, in the order of PlayTime's values; the last one is no limit.
constexpr const char* kPlayTimes[] = {"1 hour",  "2 hour",  "4 hour",    "8 hour",
                                      "16 hour", "24 hour", "Never Stop"};

// Moves one option's choice between its control and the dialog, as the exchange asks.
void ExchangeOption(CDataExchange* exchange, const Option& option, int& number, std::string& text) {
    HWND dialog = exchange->m_pDlgWnd->m_hWnd;
    const bool save = exchange->m_bSaveAndValidate != FALSE;
    const int id = option.controlId;
    switch (option.control) {
        case OptionControl::Check:
            DDX_Check(exchange, id, number);
            break;
        case OptionControl::Text:
            DDX_Text(exchange, id, text);
            break;
        case OptionControl::Slider:
            if (save) {
                number = int(::SendDlgItemMessageA(dialog, id, TBM_GETPOS, 0, 0));
            } else {
                ::SendDlgItemMessageA(dialog, id, TBM_SETPOS, TRUE, LPARAM(number));
            }
            break;
        case OptionControl::Selection:
            if (save) {
                number = int(::SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
            } else {
                // A value outside the list leaves no selection (and OK then stores -1, which counts as a
                // time limit).
                const int count = int(::SendDlgItemMessageA(dialog, id, CB_GETCOUNT, 0, 0));
                ::SendDlgItemMessageA(dialog, id, CB_SETCURSEL,
                                      WPARAM(number >= 0 && number < count ? number : -1), 0);
            }
            break;
        case OptionControl::Radios:
            if (save) {
                number = ::IsDlgButtonChecked(dialog, id) == BST_CHECKED;
            } else {
                ::CheckDlgButton(dialog, id, number ? BST_CHECKED : BST_UNCHECKED);
                ::CheckDlgButton(dialog, option.otherControlId, number ? BST_UNCHECKED : BST_CHECKED);
            }
            break;
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CProgramOptions, CDialog)
ON_BN_CLICKED(IDC_DEFAULT, &CProgramOptions::OnDefault)
ON_WM_HSCROLL()
ON_BN_CLICKED(IDC_PLAY_SOUND, &CProgramOptions::OnPlaySoundCheck)
ON_BN_CLICKED(IDC_TEST_SOUND, &CProgramOptions::OnTestSound)
ON_BN_CLICKED(IDC_BROWSE, &CProgramOptions::OnBrowseSound)
ON_BN_CLICKED(IDC_ALWAYS_PLAY_AGAIN, &CProgramOptions::OnAlwaysPlayAgain)
ON_CBN_SELCHANGE(IDC_PLAY_TIME, &CProgramOptions::OnSelChangePlayTime)
END_MESSAGE_MAP()

CProgramOptions::CProgramOptions(CWnd* parent) : CDialog(IDD_PROGRAM_OPTIONS, parent) {}

void CProgramOptions::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_BROWSE, browseButton_);
    DDX_Control(exchange, IDC_TEST_SOUND, testSoundButton_);
    DDX_Control(exchange, IDC_SPEED_SLIDER, speedSlider_);
    DDX_Control(exchange, IDC_PLAY_TIME, playTimeCombo_);
    for (size_t i = 0; i < kOptionCount; ++i) {
        ExchangeOption(exchange, kOptionTable[i], choices_[i].number, choices_[i].text);
    }
}

BOOL CProgramOptions::OnInitDialog() {
    CDialog::OnInitDialog();
    if (playTimeCombo_.GetCount() == 0) {
        for (const char* item : kPlayTimes) {
            playTimeCombo_.AddString(item);
        }
    }
    speedSlider_.SetRange(1, 10, FALSE);
    speedSlider_.SetTicFreq(1);
    browseButton_.SetIcon(BrowseIcon);
    testSoundButton_.SetIcon(TestSoundIcon);
    LoadFromGlobals();
    return TRUE;
}

void CProgramOptions::LoadFromGlobals() {
    // A speed set outside the slider's range by other means than the file shows as, and becomes, the
    // default.
    if (PlaySpeed < 1 || PlaySpeed > 10) {
        PlaySpeed = kDefaultPlaySpeed;
    }
    for (size_t i = 0; i < kOptionCount; ++i) {
        const OptionVariable& variable = kOptionTable[i].variable;
        if (variable.IsText()) {
            choices_[i].text = variable.Text();
        } else {
            choices_[i].number = variable.Number();
        }
    }
    ShowChoices();
}

void CProgramOptions::ShowChoices() {
    UpdateData(FALSE);
    ShowSpeedCaption();
    OnPlaySoundCheck();
    OnAlwaysPlayAgain();
}

void CProgramOptions::ShowSpeedCaption() {
    char caption[64];
    std::snprintf(caption, sizeof caption, "Play Speed        %d  ", speedSlider_.GetPos());
    ::SetDlgItemTextA(m_hWnd, IDC_SPEED_GROUP, caption);
}

void CProgramOptions::OnOK() {
    UpdateData(TRUE);
    // The pop-up answers, the radios, go to their globals at once; the others come back with the file.
    for (size_t i = 0; i < kOptionCount; ++i) {
        if (kOptionTable[i].control == OptionControl::Radios) {
            kOptionTable[i].variable.SetNumber(choices_[i].number);
        }
    }
    saved_ = SaveSettings();
    if (!saved_) {
        // The choices hold for this run all the same; reading the file back would undo them.
        StoreToGlobals();
    }
    OptionsChanged = true;
    CDialog::OnOK();
}

bool CProgramOptions::SaveSettings() {
    CConfig config;
    {
        // The dozen keys reach the file in one write rather than a rewrite of the whole file each.
        ProfileWriteBatch batch(config.Path());
        for (size_t i = 0; i < kOptionCount; ++i) {
            const Option& option = kOptionTable[i];
            if (option.variable.IsText()) {
                config.WriteString(option.section, option.key, choices_[i].text.c_str());
            } else {
                config.WriteInt(option.section, option.key, choices_[i].number);
            }
        }
        if (!batch.Commit()) {
            config.NoteFailure();
        }
    }
    if (config.FailureText().empty()) {
        return true;
    }
    const std::string path = config.Path()[0] ? ToNativePath(config.Path()) : std::string(ini::kFileName);
    const std::string message = "Could not save the options to " + path + ": " + config.FailureText() +
                                ".\n\nThe options chosen hold until the program ends.";
    ::MessageBoxA(m_hWnd, message.c_str(), "Program options", MB_OK | MB_ICONERROR);
    return false;
}

// What LoadOptions would have read back from the file, had it been saved.
void CProgramOptions::StoreToGlobals() {
    for (size_t i = 0; i < kOptionCount; ++i) {
        const OptionVariable& variable = kOptionTable[i].variable;
        if (variable.IsText()) {
            variable.SetText(choices_[i].text);
        } else {
            variable.SetNumber(choices_[i].number);
        }
    }
    SettleOptions();
}

// Only the controls change; nothing is written until OK.
void CProgramOptions::OnDefault() {
    for (size_t i = 0; i < kOptionCount; ++i) {
        const OptionValue& value = kOptionTable[i].fileDefault;
        if (kOptionTable[i].variable.IsText()) {
            choices_[i].text = value.text;
        } else {
            choices_[i].number = value.number;
        }
    }
    ShowChoices();
}

void CProgramOptions::OnHScroll(UINT code, UINT position, CScrollBar* bar) {
    ShowSpeedCaption();
    CDialog::OnHScroll(code, position, bar);
}

void CProgramOptions::OnPlaySoundCheck() {
    UpdateData(TRUE);
    BOOL enable = ChoiceOf(&PlaySoundOnStart).number ? TRUE : FALSE;
    GetDlgItem(IDC_SOUND_FILE)->EnableWindow(enable);
    testSoundButton_.EnableWindow(enable);
    browseButton_.EnableWindow(enable);
}

// Without "Always play again" a time limit means nothing (the limit works by switching it off), so the
// combo is greyed, and unticking the box drops the limit.
void CProgramOptions::OnAlwaysPlayAgain() {
    const int before = ChoiceOf(&AlwaysPlayAgain).number;
    UpdateData(TRUE);
    const int after = ChoiceOf(&AlwaysPlayAgain).number;
    playTimeCombo_.EnableWindow(after ? TRUE : FALSE);
    if (before && !after) {
        playTimeCombo_.SetCurSel(kNoPlayTimeLimit);
    }
}

void CProgramOptions::OnSelChangePlayTime() {
    UpdateData(TRUE);
    ChoiceOf(&AlwaysPlayAgain).number = TRUE;
    UpdateData(FALSE);
}

void CProgramOptions::OnTestSound() {
    UpdateData(TRUE);
    const std::string& soundFile = ChoiceOf(&SoundFile).text;
    if (soundFile.empty()) {
        return;
    }
    sndPlaySoundA(UserFilePath(soundFile).c_str(), SND_ASYNC);
}

// The chosen file's full path is kept as it is: a full path is played from where it lies.
void CProgramOptions::OnBrowseSound() {
    CFileDialog open(TRUE, "wav", "*.wav", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER, nullptr,
                     this);
    if (open.DoModal() != IDOK) {
        return;
    }
    std::string& soundFile = ChoiceOf(&SoundFile).text;
    soundFile = open.GetPathName();
    ::SetDlgItemTextA(m_hWnd, IDC_SOUND_FILE, soundFile.c_str());
}
