#include "MagliaCondividi.h"

#include "drawing/ReportArt.h"
#include "drawing/ReportPalette.h"
#include "foto_gioc_3D_260.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"

#include <QLabel>
#include <QPainter>

namespace {
constexpr int NameWidth = 128;
constexpr int NameHeight = 20;
constexpr int PhotoGap = 4;
} // namespace

MagliaCondividi::MagliaCondividi(const QString &name, Tipo tipo, QWidget *parent) : QWidget(parent), m_tipo(tipo)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (tipo == Tipo::Avversaria) {
        resize(SHIRT, SHIRT);
        m_shirt = QPointF(SHIRT / 2.0, SHIRT / 2.0);
        return;
    }
    // The name spans the whole width, below the shirt (or the shirt and its photo).
    int nameTop = SHIRT;
    if (tipo == Tipo::ConFoto) {
        // The photo on the shirt's left, both on one line; the name under the pair, centred on it.
        constexpr int Pair = foto_gioc_3D_260::WIDTH + PhotoGap + SHIRT;
        constexpr int PairLeft = (NameWidth - Pair) / 2;
        foto = new foto_gioc_3D_260(this);
        foto->move(PairLeft, 0);
        m_shirt = QPointF(PairLeft + foto_gioc_3D_260::WIDTH + PhotoGap + SHIRT / 2.0, foto_gioc_3D_260::HEIGHT / 2.0);
        nameTop = foto_gioc_3D_260::HEIGHT;
        resize(NameWidth, nameTop + NameHeight);
    } else {
        m_shirt = QPointF(NameWidth / 2.0, SHIRT / 2.0);
        resize(NameWidth, nameTop + NameHeight);
    }
    numero = new QLabel(this);
    numero->setObjectName(QStringLiteral("numero"));
    numero->setTextFormat(Qt::PlainText);
    numero->setAlignment(Qt::AlignCenter);
    ReportLook::style(numero, Qt::white, 17, true);
    // Where the shirt's own art puts a number: a little below the shirt's centre.
    numero->setGeometry(int(m_shirt.x()) - SHIRT / 2, int(m_shirt.y()) - 9, SHIRT, 28);
    nome_giocatore = new ElidingLabel(this, 14, true, Qt::white);
    nome_giocatore->setObjectName(QStringLiteral("nome_giocatore"));
    ReportLook::style(nome_giocatore, Qt::white, 14, true);
    nome_giocatore->setAlignment(Qt::AlignCenter);
    nome_giocatore->setGeometry(0, nameTop, NameWidth, NameHeight);
}

void MagliaCondividi::setNumero(int n)
{
    if (numero)
        numero->setText(QString::number(n));
}

void MagliaCondividi::setNome(const QString &nome)
{
    if (!nome_giocatore)
        return;
    nome_giocatore->setText(nome);
    update();
}

void MagliaCondividi::setCentro(QPointF c)
{
    move(qRound(c.x() - m_shirt.x()), qRound(c.y() - m_shirt.y()));
}

void MagliaCondividi::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    ReportArt::shirt(p, m_shirt, SHIRT - 4, m_tipo == Tipo::Avversaria ? ReportPalette::Away : ReportPalette::Home, 0);
    if (!nome_giocatore || nome_giocatore->text().isEmpty())
        return;
    // A dark strip under the name keeps it readable on any stripe of the grass.
    const QRect box = nome_giocatore->geometry();
    const int textWidth = nome_giocatore->fontMetrics().horizontalAdvance(nome_giocatore->elidedText()) + 12;
    const int w = qMin(box.width(), textWidth);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 24, 32, 175));
    p.drawRoundedRect(QRectF(box.center().x() - w / 2.0 + 0.5, box.top() + 1, w, box.height() - 2), 5, 5);
}
