/*
 * Shows a training's attachments four to a page, with the page number kept in the Session under
 * ALLEN_COND_PAGE. fillPagina resets the boxes and turn buttons, then refresh_allegati_cond picks
 * the page's cells and starts an AllegatoLoader load for each, whose picture arrives later. The
 * turn methods go through turnTo, which stores the new number before it changes screen, since
 * page() reads it again during the set-up. Page 1 is a different screen, so attachment pages count
 * from 2.
 */
#include "AllenamentoAllegatiScreen.h"

#include "AllegatoLoader.h"
#include "App.h"
#include "DocumentClass.h"
#include "FoglioFasi.h"
#include "Session.h"
#include "SessionKeys.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ReportLook.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int Gap = 20;
constexpr int LabelHeight = 30;
constexpr int BoxWidth = (ReportPage::CONTENT.width() - Gap) / 2;
constexpr int RowHeight = (ReportPage::BUTTONS_TOP - 10 - AllenamentoCondividiPage::PAGE_TOP) / 2;
constexpr int BoxHeight = RowHeight - LabelHeight - 8;
} // namespace

AllenamentoAllegatiScreen::AllenamentoAllegatiScreen(DocumentClass &window) : AllenamentoCondividiPage(window, 2)
{
    QWidget *piece = layoutPiece();
    // Counts from 1 because the object names do. Boxes run left to right and then down: k = 3
    // gives column 0 of the second row.
    for (int k = 1; k <= BOXES; ++k) {
        const int left = CONTENT.x() + ((k - 1) % 2) * (BoxWidth + Gap);
        const int top = PAGE_TOP + ((k - 1) / 2) * RowHeight;
        auto *label = new QLabel(piece);
        label->setObjectName(QStringLiteral("alleg%1_label").arg(k));
        label->setTextFormat(Qt::PlainText);
        ReportLook::style(label, Qt::black, 20, true);
        label->setGeometry(left, top, BoxWidth, LabelHeight);
        auto *box = new QLabel(piece);
        box->setObjectName(QStringLiteral("alleg_cond_%1").arg(k));
        box->setAlignment(Qt::AlignCenter);
        box->setGeometry(left, top + LabelHeight + 4, BoxWidth, BoxHeight);
        alleg_label.append(label);
        alleg_cond.append(box);
    }

    all_cond_prev = OrvaldaStyle::button(QStringLiteral("all_cond_prev"), QStringLiteral("Precedente"),
                                         OrvaldaStyle::Variant::Primary, this);
    all_cond_prev->setGeometry(CONTENT.x() + 216, BUTTONS_TOP, 150, 56);
    all_cond_next2 = OrvaldaStyle::button(QStringLiteral("all_cond_next2"), QStringLiteral("Successiva"),
                                          OrvaldaStyle::Variant::Primary, this);
    all_cond_next2->setGeometry(CONTENT.x() + 572, BUTTONS_TOP, 176, 56);
    addPageTurn(all_cond_next2);
    addPageTurn(all_cond_prev);
}

int AllenamentoAllegatiScreen::page()
{
    const int p = App::getSession().get(SessionKeys::ALLEN_COND_PAGE, 2).toInt();
    // A stored value below 2, or one that is not a number and so reads as 0, becomes 2.
    return qMax(2, p);
}

QList<std::pair<int, int>> AllenamentoAllegatiScreen::cellsOfPage(const Allenamento::Allegati &grid, int page)
{
    QList<std::pair<int, int>> out;
    // Pictures to skip before this page: 0 for page 2, 4 for page 3.
    const int first = (page - 2) * BOXES;
    int filled = 0;
    for (int r = 0; r < Allenamento::NUM_FASI_ALLEGATI && out.size() < BOXES; ++r) {
        for (int c = 0; c < Allenamento::NUM_ALLEGATI_FASE && out.size() < BOXES; ++c) {
            if (Allenamento::isVuota(grid[r][c]))
                continue;
            // Counts the filled cells of earlier pages too, since empty cells take no place. On
            // page 3 the first four filled cells are counted and passed over, and the fifth, with
            // filled at 4, is the first one taken.
            if (filled++ >= first)
                out.append({r, c});
        }
    }
    return out;
}

void AllenamentoAllegatiScreen::fillPagina()
{
    // Boxes without a picture on this page stay hidden, because refresh_allegati_cond shows only
    // those it fills.
    for (int k = 0; k < BOXES; ++k) {
        alleg_cond.at(k)->clear();
        alleg_cond.at(k)->setVisible(false);
        alleg_label.at(k)->clear();
    }
    all_cond_next2->setVisible(false);
    // Comes before the early return, so that the previous button is wired even when there is no
    // training.
    wire(all_cond_prev, &AllenamentoAllegatiScreen::allCondPrev_f2);
    if (!allenamento())
        return;
    const int p = page();
    const int count = pageCount(allenamento()->getNumeroAllegati());
    showPage(p, count);
    // With 5 attachments pageCount gives (5 + 3) / 4 + 1 = 3, so page 2 offers the next button and
    // page 3 does not.
    if (p < count) {
        all_cond_next2->setVisible(true);
        wire(all_cond_next2, &AllenamentoAllegatiScreen::allCondNext_f2);
    }
    refresh_allegati_cond();
}

void AllenamentoAllegatiScreen::refresh_allegati_cond()
{
    if (!allenamento())
        return;
    Allenamento::Allegati &grid = allenamento()->getAllegati();
    // All boxes have the same size, so the first one stands for the rest.
    const QSize box = alleg_cond.first()->size();
    const int livello = stagione().getLivello();
    const QList<std::pair<int, int>> cells = cellsOfPage(grid, page());
    for (int k = 0; k < cells.size(); ++k) {
        const auto [row, cell] = cells.at(k);
        alleg_label.at(k)->setText(FoglioFasi::fase_str(livello, row));
        // Only the page's boxes show their frame; a picture that fails leaves its frame empty.
        alleg_cond.at(k)->setVisible(true);
        // The load ends after this method has returned, so the callback holds a QPointer, which
        // turns null if the label is deleted meanwhile.
        QPointer<QLabel> target = alleg_cond.at(k);
        // The box owns the load: once the page is left the box is gone, and the picture with it.
        AllegatoLoader::load(grid[row][cell].absoluteFilePath(), box, target, [target](const QImage &picture) {
            if (target && !picture.isNull())
                target->setPixmap(QPixmap::fromImage(picture));
        });
    }
}

void AllenamentoAllegatiScreen::turnTo(int p)
{
    App::getSession().set(SessionKeys::ALLEN_COND_PAGE, p);
    if (p <= 1) {
        doc().showPosition(SceneNames::ALLENAMENTOCONDIVIDI, 1);
        return;
    }
    doc().showPosition(SceneNames::ALLENAMENTOCONDIVIDI, 3);
    doc().showPosition(SceneNames::ALLENAMENTOCONDIVIDI, 2);
}

void AllenamentoAllegatiScreen::allCondNext_f2()
{
    turnTo(page() + 1);
}

void AllenamentoAllegatiScreen::allCondPrev_f2()
{
    // From page 2 this asks for page 1, which turnTo sends to the report's first screen.
    turnTo(page() - 1);
}

void AllenamentoAllegatiScreen::templatePagina(int look)
{
    const ReportLook &l = ReportLook::of(look);
    for (QLabel *label : alleg_label)
        ReportLook::style(label, l.accent);
    for (QLabel *box : alleg_cond)
        box->setStyleSheet(QStringLiteral("QLabel { border: 2px solid %1; border-radius: 6px; }").arg(l.rule.name()));
}
