/*
 * Builds and edits one category of an evaluation structure: a name field, a delete button and a
 * column of item rows. newRow creates and wires a row, while m_voci holds the rows in display
 * order; positions, object names and the visible add button follow from that order. addVoce and
 * delVoce resize the block before they call the restack callback, so the owner stacks by the new
 * height. Edits by the user are reported through the mark-modified callback, which filling the
 * block from given names does not call.
 */
#include "ValutazioneGUI.h"

#include "ValutVoce.h"
#include "styles/OrvaldaStyle.h"
#include "utils/ErrorGuard.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

ValutazioneGUI::ValutazioneGUI(Restack restack, const QString &categoria, const std::optional<QStringList> &voci,
                               MayEnlarge mayEnlarge, MarkModified markModified, QWidget *parent)
    : QFrame(parent), m_restack(std::move(restack)), m_mayEnlarge(std::move(mayEnlarge)),
      m_markModified(std::move(markModified))
{
    setObjectName(QStringLiteral("blocco_valutazione"));
    nome_categorai_tf = new QLineEdit(categoria, this);
    nome_categorai_tf->setObjectName(QStringLiteral("nome_categorai_tf"));
    nome_categorai_tf->setPlaceholderText(QStringLiteral("Nome della categoria"));
    nome_categorai_tf->setGeometry(PADDING, PADDING, NAME_WIDTH, NAME_HEIGHT);
    nome_categorai_tf->setCursorPosition(0);
    del_categoria_btn = OrvaldaStyle::button(QStringLiteral("del_categoria_btn"), QStringLiteral("Elimina categoria"),
                                             OrvaldaStyle::Variant::Danger, this);
    del_categoria_btn->setGeometry(WIDTH - PADDING - 240, PADDING, 240, NAME_HEIGHT);
    QPointer<ValutazioneGUI> self(this);
    // textEdited fires for typing but not for setText, so names put in by code do not mark the
    // structure modified.
    connect(nome_categorai_tf, &QLineEdit::textEdited, this, [self] {
        if (self && self->m_markModified)
            self->m_markModified();
    });
    connect(del_categoria_btn, &QPushButton::clicked, this, [self] {
        ErrorGuard::run("ValutazioneGUI::delete_categoria", [&] {
            if (self)
                self->delete_categoria();
        });
    });

    // A missing list and an empty one both end as a single row with an empty name: value(0) of an
    // empty list is an empty string, and the loop below does not run. Three names give one row
    // here and two calls of addVoce.
    const QStringList nomi = voci.value_or(QStringList{QString()});
    // The first row goes in without the limit test, and it must exist before addVoce runs, because
    // addVoce reads m_voci.last().
    m_voci.append(newRow(nomi.value(0)));
    layoutRows();
    for (qsizetype i = 1; i < nomi.size(); ++i)
        addVoce(nomi.at(i));
}

// Leaves the position, the object name and the entry in m_voci to the caller. The click handlers
// hold guarded pointers, which read null once the block or the row is destroyed.
ValutVoce *ValutazioneGUI::newRow(const QString &nome)
{
    auto *voce = new ValutVoce(nome, this);
    QPointer<ValutazioneGUI> self(this);
    QPointer<ValutVoce> row(voce);
    connect(voce->nomeVoceTf, &QLineEdit::textEdited, this, [self] {
        if (self && self->m_markModified)
            self->m_markModified();
    });
    connect(voce->addVoceBtn, &QPushButton::clicked, this, [self] {
        ErrorGuard::run("ValutazioneGUI::addVoceVuota", [&] {
            if (self)
                self->addVoceVuota();
        });
    });
    connect(voce->delVoceBtn, &QPushButton::clicked, this, [self, row] {
        ErrorGuard::run("ValutazioneGUI::delVoce", [&] {
            if (self && row)
                self->delVoce(row);
        });
    });
    // A child added to a parent that is already on screen stays hidden until it is shown.
    voce->show();
    return voce;
}

void ValutazioneGUI::addVoce(const QString &nome)
{
    // Without a callback there is no limit. A refusal leaves the block as it was, with no restack.
    if (m_mayEnlarge && !m_mayEnlarge(VOCE))
        return;
    // The add button moves from the old last row to the new one, so a single row offers it.
    ValutVoce *ultima = m_voci.last();
    ultima->addVoceBtn->hide();
    ValutVoce *voce = newRow(nome);
    voce->move(ultima->x(), ultima->y() + ultima->height() + ROW_GAP);
    voce->addVoceBtn->show();
    // The size is read before the append, so it is the new row's index: with two rows present the
    // new one is voce_2, the same name layoutRows would give it.
    voce->setObjectName(QStringLiteral("voce_%1").arg(m_voci.size()));
    m_voci.append(voce);
    resize(WIDTH, voce->y() + voce->height() + PADDING);
    if (m_restack)
        m_restack();
}

QStringList ValutazioneGUI::get_voci_valutazione_array() const
{
    QStringList nomi;
    for (const ValutVoce *voce : m_voci)
        nomi.append(voce->nomeVoceTf->text());
    return nomi;
}

int ValutazioneGUI::get_numero_voci() const
{
    return int(m_voci.size());
}

QString ValutazioneGUI::categoria() const
{
    return nome_categorai_tf->text();
}

void ValutazioneGUI::addVoceVuota()
{
    addVoce();
    if (m_markModified)
        m_markModified();
}

void ValutazioneGUI::delVoce(ValutVoce *voce)
{
    // A row that has already left the list is ignored.
    if (!m_voci.contains(voce))
        return;
    if (m_voci.size() == 1) {
        // A name the coach had would otherwise vanish without the exit asking about it.
        const bool aveva = !voce->nomeVoceTf->text().isEmpty();
        // clear() does not emit textEdited, so the change is reported by hand, and a row that was
        // already empty reports nothing.
        voce->nomeVoceTf->clear();
        if (aveva && m_markModified)
            m_markModified();
        return;
    }
    m_voci.removeOne(voce);
    voce->hide();
    voce->setParent(nullptr);
    // The call comes from the row's own button, so the row has to outlive the click; deleteLater
    // waits for the event loop.
    voce->deleteLater();
    layoutRows();
    if (m_restack)
        m_restack();
    if (m_markModified)
        m_markModified();
}

void ValutazioneGUI::delete_categoria()
{
    // The block leaves its parent before the restack, so the column is stacked without it. It is
    // still alive at that point, which the callbacks need, since they are members of the block.
    hide();
    setParent(nullptr);
    deleteLater();
    if (m_restack)
        m_restack();
    if (m_markModified)
        m_markModified();
}

// Derives names, places and the add button from the order of m_voci, closing the gap a removed row
// leaves. It counts on at least one row being there.
void ValutazioneGUI::layoutRows()
{
    int y = ROW_Y;
    for (qsizetype i = 0; i < m_voci.size(); ++i) {
        ValutVoce *voce = m_voci.at(i);
        voce->setObjectName(QStringLiteral("voce_%1").arg(i));
        voce->move(ROW_X, y);
        voce->addVoceBtn->setVisible(voce == m_voci.last());
        y += voce->height() + ROW_GAP;
    }
    // The loop adds a gap after the last row too, which is taken back here: a single row of height
    // h gives 86 + h + 18.
    resize(WIDTH, y - ROW_GAP + PADDING);
}
