// CPrefTwoDlg: the options' Alerts page: how the alert list is opened and
// what a new alert does (popup, flash, beep, sound file, process command).
// The Keywords button inserts keywords at the caret of the command; Test
// runs the command for a built-in alert.
#pragma once

#include "afxbmpbtn.h"
#include "notifyhelp.h"
#include "sxbutton.h"

class CPrefSheet;

class CPrefTwoDlg : public CWPropertyPage {
 public:
  explicit CPrefTwoDlg(CPrefSheet* sheet);

  BOOL OnInitDialog() override;
  BOOL OnApply() override;
  BOOL OnKillActive() override;

  int m_nOpenWith = 0;  // 0 the user client, 1 the web
  CString m_webServer;
  int m_bPopup = 0;
  int m_bFlash = 0;
  int m_bBeep = 0;
  int m_bSound = 0;
  CString m_soundFile;
  int m_bRunProcess = 0;
  CString m_processCommand;
  // Where the next keyword goes into the command; -1: at its end.
  int m_nInsertPos = -1;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnUseUserClient();
  void OnUseWeb();
  void OnBeep();
  void OnPlaySoundFile();
  void OnBrowseSoundFile();
  void OnPlaySound();
  void OnSoundFileKillFocus();
  void OnRunProcess();
  void OnBrowseProcess();
  void OnProcessKillFocus();
  void OnTest();
  void OnKeywords();
  void OnInsertKeyword(UINT id);
  void EnableSound();
  void EnableProcess();
  // A file the user named: kept when it is there, else when the user
  // keeps it (true), or another to choose. The sheet's button the focus
  // left for is clicked again once kept: the question took its click.
  bool KeepMissingFile(bool found);

  CPrefSheet* m_pSheet;
  CBitmapButton m_playButton;
  CSXButton m_keywordsButton;
  DECLARE_MESSAGE_MAP()
};
