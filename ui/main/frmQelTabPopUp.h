// The tab strip's pop-up: its captions, check marks and enabled items computed from the model on
// each right press, and the setting items that toggle the model.
// Part of the main window's own implementation (it reaches frmQel's members); commands and
// secondary windows see the main window only through MainView.
#pragma once

class QMenu;

namespace qel {

class frmQel;

// Brings every item of the pop-up into line with the NotePad and returns the pop-up.
QMenu *showTabPopUpState(frmQel &w);
// Provides the program, sheet and clipboard-history settings that the pop-up toggles.
void provideSettingToggles(frmQel &w);

} // namespace qel
