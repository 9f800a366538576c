#pragma once

#include "Screen.h"
#include "entity/Stagione.h"
#include "tools/Popup_screenshot.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <utility>

class ElidingLabel;
class QAbstractButton;
class QLabel;
class QPushButton;
class SeasonHeading;
class TemplateSwitch;

// The base of every report page (season, training, match, test, evaluation and statistics
// reports): the 1280x800 page laid out to be saved as a picture, with the season's heading, the
// template switch and the layout piece that follow the stored template, the snapshot button that
// opens the snapshot popup with the page's controls to hide, and the back button's route.
//
// Adding a page:
//  1. Derive from ReportPage (or from a family base such as PartitaCondividiPage), pass the
//     names of the page's snapshot button, back button, template switch and layout piece.
//  2. Build the page's content in the constructor as children of layoutPiece(), inside
//     CONTENT (below the heading, above the buttons): texts by reportText() or ReportLook::style(),
//     tables by ReportTable, drawings by ReportArt, all in the colours of ReportLook::of(look()).
//  3. Implement fill() (the page's own set-up, after the heading and the template are in place),
//     snapshotBase() (and snapshotCustom() when the popup proposes a text) and backRoute().
//  4. Register page-turn buttons (next, previous, other view) with addPageTurn(), so they are
//     hidden in the picture; override templateChanged() to recolour the content at each template.
//  5. Put the class on its position in the subsystem's <Subsystem>Scenes.cpp, in place of its
//     EmptyScreen. The tests of src/screens/matches' pages (tst_partitacondividi) are the model.
class ReportPage : public Screen
{
    Q_OBJECT
public:
    struct Names
    {
        QString snapshot; // the snapshot button
        QString back;     // the back button
        QString change;   // the template switch
        QString layout;   // the layout piece
    };

    // Where pages lay out their content (below the season heading), and the top of the strip of the
    // page's own buttons.
    static constexpr QRect CONTENT = QRect(40, 100, 1200, 624);
    static constexpr int BUTTONS_TOP = 734;

    ReportPage(DocumentClass &window, const Names &names);

    // The common steps (season, heading, template, wiring), then the page's own fill().
    void setUp(int position) final;

    // The heading: club, season label, category, the coach's surname.
    QLabel *tisocieta;
    QLabel *tanno;
    QLabel *tcategoria;
    QLabel *tmister;

    QPushButton *snapshotButton() const { return m_snap; }
    QPushButton *backButton() const { return m_back; }
    TemplateSwitch *templateSwitch() const { return m_change; }
    QWidget *layoutPiece() const { return m_layout; }
    int look() const;

    // The handlers of the three common controls.
    void snapshot();
    void back();
    void changeTemplate();

    // A one-line text of a page, in the page's colours, ending in an ellipsis when it is too long.
    static ElidingLabel *reportText(QWidget *parent, int px, bool bold);

    // The controls hidden while the picture is taken.
    QList<QWidget *> hideList() const;
    // The snapshot popup opened last, while it is open.
    Popup_screenshot *popup() const { return m_popup; }

protected:
    virtual void fill(int position) = 0;
    virtual QString snapshotBase() const = 0;
    virtual QString snapshotCustom() const { return QString(); }
    // Whether the snapshot button opens the popup now (a page of one player does not without one).
    virtual bool snapshotAllowed() const { return true; }
    // The positions the back button enters, in order (an editor's first screen, then its tab).
    virtual QList<std::pair<QString, int>> backRoute() const = 0;
    // The template is now this one (at set-up and after every press of the switch).
    virtual void templateChanged(int look) { Q_UNUSED(look); }

    void addPageTurn(QAbstractButton *button);
    // The session's season as the set-up read it.
    const Stagione &stagione() const { return m_stagione; }

private:
    void applyTemplate(int look);

    Stagione m_stagione;
    QWidget *m_layout;
    SeasonHeading *m_heading;
    QPushButton *m_snap;
    QPushButton *m_back;
    TemplateSwitch *m_change;
    QList<QPointer<QAbstractButton>> m_pageTurns;
    QPointer<Popup_screenshot> m_popup;
    QLabel *m_misterCaption;
};
