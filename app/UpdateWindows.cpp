/*
 * Backs three settings dialogs with the values kept in form.REGIST. The proxy form remembers what
 * each load put into a field, or nothing when no value was stored. On save it writes only the
 * fields whose shown text differs, then passes the resulting settings to form.platform.update.
 * Program setup stores the start-up flags and copies them onto the main form. Its Accept also
 * reloads and resaves the proxy settings, which hands them to the updater. The first-run question
 * turns the update check off while shown and stores the radio choice on Close.
 */
#include "app/UpdateWindows.h"

#include <algorithm>

#include "app/HelpWindows.h"
#include "app/SimForm.h"
#include "app/Utf8.h"

namespace qd {

// ---------------------------------------------------------------- proxy

void TProxyForm::SetText(EditField& field, const std::string& text) {
    // Pasted text keeps only its digits in the port field: "80a80" becomes "8080". It is then cut
    // to the field's character limit, which is five for the port.
    std::string t = text;
    if (&field == &ProxyPortNumber)
        t.erase(std::remove_if(t.begin(), t.end(), [](char c) { return !PortKeyAccepted(c); }),
                t.end());
    field.text = CutToCharacters(t, field.maxLength);
}

int TProxyForm::PortValue() const {
    // Digits only and at most five of them, so this cannot overflow.
    int value = 0;
    for (const char c : ProxyPortNumber.text) {
        if (!PortKeyAccepted(c)) break;
        value = value * 10 + (c - '0');
        // Clamps as soon as the running value passes the limit: "92724" reaches 92724 at its fifth
        // digit and returns 32768.
        if (value > kMaxProxyPort) return kMaxProxyPort;
    }
    return value;
}

void TProxyForm::ProxyPortNumberExit() {
    // Normalizes the shown text: "" becomes "0", "00080" becomes "80", and "92724" becomes
    // "32768".
    ProxyPortNumber.text = std::to_string(PortValue());
}

void TProxyForm::LoadField(TSimForm& form, EditField& field, const char* value) {
    std::string text;
    form.REGIST.ReadString("PROXY", value, text, "");
    SetText(field, text);
    // Reset first, so an earlier load's text is not kept. When nothing is stored, `loaded` stays
    // empty and never equals the text, so the next save writes the field.
    field.loaded.reset();
    if (form.REGIST.ValueExists("PROXY", value)) field.loaded = field.text;
}

void TProxyForm::SaveField(TSimForm& form, EditField& field, const char* value) {
    if (field.loaded == field.text) return;
    form.REGIST.WriteString("PROXY", value, field.text);
    field.loaded = field.text;
}

void TProxyForm::Load_Proxy_settings(TSimForm& form) {
    UseProxy.checked = form.REGIST.ReadBool("PROXY", "USE", false);
    loadedUse_.reset();
    if (form.REGIST.ValueExists("PROXY", "USE")) loadedUse_ = UseProxy.checked;
    LoadField(form, ProxyAddress, "ADDR");
    // The stored port goes through SetText like typed text, so a stored negative number loses its
    // minus sign.
    SetText(ProxyPortNumber,
            std::to_string(form.REGIST.ReadInteger("PROXY", "PORT", kDefaultProxyPort)));
    ProxyPortNumber.loaded.reset();
    if (form.REGIST.ValueExists("PROXY", "PORT")) ProxyPortNumber.loaded = ProxyPortNumber.text;
    LoadField(form, ProxyUsername, "UN");
    LoadField(form, ProxyPassword, "PW");
    Transfer_Settings(form);
}

// Values the user did not change since the load stay as they are stored.
void TProxyForm::Save_Proxy_settings(TSimForm& form) {
    // An empty loadedUse_ means nothing was stored, so the first save writes USE.
    if (loadedUse_ != UseProxy.checked) {
        form.REGIST.WriteBool("PROXY", "USE", UseProxy.checked);
        loadedUse_ = UseProxy.checked;
    }
    SaveField(form, ProxyAddress, "ADDR");
    // Compared as shown: a stored 92724 shows as typed and is only limited when
    // the field is left.
    if (ProxyPortNumber.loaded != ProxyPortNumber.text) {
        // The clamped number is stored, while `loaded` records the text as shown.
        form.REGIST.WriteInteger("PROXY", "PORT", PortValue());
        ProxyPortNumber.loaded = ProxyPortNumber.text;
    }
    SaveField(form, ProxyUsername, "UN");
    SaveField(form, ProxyPassword, "PW");
    Transfer_Settings(form);
}

void TProxyForm::Transfer_Settings(TSimForm& form) {
    ProxySettings p;
    // Without a proxy, the address, port and credentials typed are not passed. The updater is told
    // to use the system settings with the default port instead.
    if (UseProxy.checked) {
        p.useProxy = true;
        p.host = ProxyAddress.text;
        p.port = PortValue();
        p.userName = ProxyUsername.text;
        p.password = ProxyPassword.text;
    } else {
        p.useSystemSettings = true;
        p.port = kDefaultProxyPort;
    }
    form.platform.update.SetProxy(p);
}

void TProxyForm::CtrlOKClick(TSimForm& form) {
    // Accept by its accelerator leaves the port field without its leave
    // handler; the field gets the value that is stored.
    ProxyPortNumberExit();
    // Normalizing the port first means Save compares and stores the text the field will show.
    Save_Proxy_settings(form);
}

// ---------------------------------------------------------- program setup

void TPSetup::FormCreate(TSimForm& form) {
    form.showSimulatorInformation = form.REGIST.ReadBool("PRG", "L30", true);
    form.updateCheckEnabled = form.REGIST.ReadBool("PRG", "L2", false);
    form.alternateTerminalBoard = form.REGIST.ReadBool("PRG", "T01", false);
}

void TPSetup::FormShow(TSimForm& form) {
    L3.checked = form.alternateTerminalBoard;
    Read_Setup(form);
}

void TPSetup::Read_Setup(TSimForm& form) {
    L1.checked = form.REGIST.ReadBool("PRG", "L30", true);
    L2.checked = form.REGIST.ReadBool("PRG", "L2", true);
    L3.checked = form.REGIST.ReadBool("PRG", "T01", false);
}

void TPSetup::CtrlOKClick(TSimForm& form) {
    form.REGIST.WriteBool("PRG", "L30", L1.checked);
    form.REGIST.WriteBool("PRG", "L2", L2.checked);
    form.REGIST.WriteBool("PRG", "T01", L3.checked);
    // Read back after writing, so the main form's flags match what is stored.
    form.showSimulatorInformation = form.REGIST.ReadBool("PRG", "L30", true);
    form.updateCheckEnabled = form.REGIST.ReadBool("PRG", "L2", false);
    form.alternateTerminalBoard = form.REGIST.ReadBool("PRG", "T01", false);
    TProxyForm& proxy = form.updateWindows.proxy;
    // Right after a load only values missing from the store differ, so this pair writes those and
    // then passes the current proxy settings to the updater.
    proxy.Load_Proxy_settings(form);
    proxy.Save_Proxy_settings(form);
}

void TPSetup::HelpClick(TSimForm& form) {
    GetHelp(form, kProgramSetupTopic);
}

void TPSetup::URLClick(TSimForm& form) {
    form.platform.windows.ShowModal("TProxyForm");
}

// ------------------------------------------------------- first-run question

void TAutoUpdateSelection::FormShow(TSimForm& form) {
    title = kMainCaption;
    // The update check stays off while the question is open; CloseClick sets it from the chosen
    // answer.
    form.updateCheckEnabled = false;
}

// Keeps the two radio buttons exclusive.
void TAutoUpdateSelection::Select(bool yes) {
    R1.checked = yes;
    R2.checked = !yes;
}

void TAutoUpdateSelection::URLClick(TSimForm& form) {
    form.platform.windows.ShowModal("TProxyForm");
}

void TAutoUpdateSelection::CloseClick(TSimForm& form) {
    // Stored under the same "L2" key that program setup reads and writes.
    form.updateCheckEnabled = R1.checked;
    form.REGIST.WriteBool("PRG", "L2", form.updateCheckEnabled);
    closed = true;
}

}  // namespace qd
