/*
 * Lays out a row of three buttons from the given width and keeps the player's id apart from the
 * text on show. The id and the name are set by separate calls that don't update each other, so a
 * caller changing the player makes both; svuota clears both.
 */
#include "GiocatoreConsegna.h"

#include "TitolariPartita.h"
#include "styles/OrvaldaStyle.h"

#include <QPushButton>

GiocatoreConsegna::GiocatoreConsegna(int width, QWidget *parent) : QWidget(parent)
{
    resize(width, HEIGHT);
    const int button = HEIGHT;
    nomeGiocTf = OrvaldaStyle::button(QStringLiteral("nomeGiocTf"), QString(), OrvaldaStyle::Variant::Neutral, this);
    nomeGiocTf->setProperty("campo_consegna", true);
    // The two square buttons and two 8 px gaps come off the width: at 400 the name takes 0 to 284,
    // the add button starts at 292 and the delete button at 350.
    nomeGiocTf->setGeometry(0, 0, width - 2 * (button + 8), HEIGHT);
    addGiocBtn =
        OrvaldaStyle::button(QStringLiteral("addGiocBtn"), QStringLiteral("+"), OrvaldaStyle::Variant::Primary, this);
    addGiocBtn->setProperty("freccia", true);
    addGiocBtn->setGeometry(width - 2 * button - 8, 0, button, HEIGHT);
    delGiocBtn =
        OrvaldaStyle::button(QStringLiteral("delGiocBtn"), QStringLiteral("−"), OrvaldaStyle::Variant::Neutral, this);
    delGiocBtn->setProperty("freccia", true);
    delGiocBtn->setGeometry(width - button, 0, button, HEIGHT);
}

void GiocatoreConsegna::set_id_gioc(const QString &id, bool esterno)
{
    m_id = TitolariPartita::idSalvato(id, esterno);
}

void GiocatoreConsegna::setNome(const QString &nome)
{
    m_nome = nome;
    // The style must be applied before measuring, or the metrics could belong to another font.
    nomeGiocTf->ensurePolished();
    const QString shown = nomeGiocTf->fontMetrics().elidedText(nome, Qt::ElideRight, nomeGiocTf->width() - 28);
    // A button reads a single & as a shortcut mark, so it is doubled, after the cut, which must
    // measure the text as displayed.
    nomeGiocTf->setText(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
    nomeGiocTf->setToolTip(nome);
}

void GiocatoreConsegna::svuota()
{
    m_id.clear();
    setNome(QString());
}
