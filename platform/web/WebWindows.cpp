// The windows the page shows for the program: simulator information, revision
// history and the about box, each as an event with its contents in HTML.
#include <cstdio>

#include "app/HelpWindows.h"
#include "platform/web/WebSimulator.h"

namespace qd::web {

using script::Json;

namespace {

// "&Accept" reads "Accept": the page underlines no access keys.
std::string WithoutMnemonic(const std::string& caption) {
    std::string out;
    for (char c : caption)
        if (c != '&') out += c;
    return out;
}

std::string EscapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// A page of the rich-text reader as HTML: a paragraph each, runs as spans with
// their weight, slant, underline, size and colour.
std::string RichTextHtml(const RichTextDocument& doc) {
    std::string html;
    for (const RichTextParagraph& p : doc.paragraphs) {
        html += "<p>";
        for (const RichTextRun& r : p.runs) {
            char style[96];
            std::snprintf(style, sizeof style, "font-size:%.1fpt;color:#%06x", r.fontSizeHalfPoints / 2.0,
                          static_cast<unsigned>(r.color & 0xffffff));
            html += std::string("<span style=\"") + style;
            if (r.bold) html += ";font-weight:bold";
            if (r.italic) html += ";font-style:italic";
            if (r.underline) html += ";text-decoration:underline";
            html += "\">" + EscapeHtml(r.text) + "</span>";
        }
        html += "</p>";
    }
    return html;
}

}  // namespace

void WebSimulator::ShowWindow(const std::string& name) {
    TSimForm& f = *program_.form;
    HelpWindows& w = f.helpWindows;
    if (name == "TSimInformation") {
        TSimInformation& d = w.information;
        if (!d.FormShow(f)) return;
        platform_.Post({{"type", "window"},
                        {"name", name},
                        {"caption", d.caption},
                        {"heading", d.heading},
                        {"html", RichTextHtml(d.view.document)},
                        {"hideCaption", d.HideDialog.caption},
                        {"hideHint", d.hideDialogHint},
                        {"hide", d.HideDialog.checked}});
    } else if (name == "TREVHIS1") {
        TREVHIS1& d = w.revisionHistory;
        if (!d.FormShow(f)) return;
        platform_.Post({{"type", "window"},
                        {"name", name},
                        {"caption", d.caption},
                        {"html", RichTextHtml(d.view.document)}});
    } else if (name == "TAboutBox") {
        TAboutBox& d = w.about;
        d.FormShow();
        platform_.Post({{"type", "window"},
                        {"name", name},
                        {"caption", d.caption},
                        {"title", kApplicationTitle},
                        {"version", d.versionLabel},
                        {"url", {{"caption", d.URL.caption}, {"target", d.URL.target}}},
                        {"revisionHistory", "Revision History"}});
    } else if (name == "TPSetup") {
        // The start-up choices only: the update check and its proxy are not
        // the web's.
        TPSetup& d = f.updateWindows.setup;
        Json choices = Json::array();
        for (const Choice* c : {&d.L1, &d.L3})
            choices.push_back({{"name", c->name}, {"caption", c->caption}, {"checked", c->checked}});
        platform_.Post({{"type", "window"},
                        {"name", name},
                        {"caption", d.caption},
                        {"heading", d.tabCaption},
                        {"choices", choices},
                        {"accept", WithoutMnemonic(d.CtrlOK.caption)},
                        {"cancel", WithoutMnemonic(d.Cancel.caption)}});
    }
    // The proxy and update windows belong to the update check, which the web
    // does not have.
}

void WebSimulator::closeWindow(const std::string& name, const std::string& answers) {
    TSimForm* f = form();
    if (!f) return;
    const Json a = Json::parse(answers, nullptr, false);
    const bool object = a.is_object();
    if (name == "TSimInformation") {
        TSimInformation& d = f->helpWindows.information;
        if (object && a.contains("hide") && a["hide"].is_boolean())
            d.HideDialog.checked = a["hide"].get<bool>();
        f->Run([&] { d.FormClose(*f); });
    } else if (name == "TPSetup" && object && a.contains("accept") && a["accept"] == true) {
        TPSetup& d = f->updateWindows.setup;
        for (Choice* c : {&d.L1, &d.L3})
            if (a.contains(c->name) && a[c->name].is_boolean()) c->checked = a[c->name].get<bool>();
        f->Run([&] {
            d.CtrlOKClick(*f);
            f->TerminalVersion.checked = f->alternateTerminalBoard;
            f->TerminalVersionClick();
        });
        // The board may have changed: a setting of the recording.
        if (practice_) practice_->AfterHandler();
    } else if (name == "TAboutBox" && object && a.contains("revisionHistory") &&
               a["revisionHistory"] == true) {
        f->Run([&] { f->helpWindows.about.RevisionHistoryClick(*f); });
    }
}

}  // namespace qd::web
