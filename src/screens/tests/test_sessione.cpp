/*
 * Builds a session's row of name, count badges and buttons, and turns taps into screen changes.
 * setSessione keeps the id in the object name and the name in the label; apri_prova and
 * apri_voti_sessione read both back, store them in the Session and then ask m_doc for the target
 * screen. Taps on the name come in through an event filter that emits nomeToccato, while badge and
 * ranking clicks run inside ErrorGuard.
 */
#include "test_sessione.h"

#include "App.h"
#include "DocumentClass.h"
#include "ProvaBadge.h"
#include "Session.h"
#include "SessionKeys.h"
#include "entity/Test.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "utils/ErrorGuard.h"
#include "widgets/ElidingLabel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
using C = OrvaldaStyle::Color;
constexpr int NameX = 16;
constexpr int NameRight = test_sessione::BADGE_X - 24;
constexpr int PencilRoom = 34;
constexpr int ButtonHeight = 48;
constexpr int ActionWidth = 114;
} // namespace

test_sessione::test_sessione(DocumentClass &window, QWidget *parent) : QWidget(parent), m_doc(window)
{
    setAttribute(Qt::WA_StyledBackground);
    resize(WIDTH, HEIGHT);
    const int buttonTop = (HEIGHT - ButtonHeight) / 2;

    // The whole name area takes the tap, not only the letters.
    m_nomeArea = new QWidget(this);
    m_nomeArea->setObjectName(QStringLiteral("nome_area"));
    m_nomeArea->setGeometry(0, 0, NameRight, HEIGHT);
    m_nomeArea->setCursor(Qt::PointingHandCursor);
    // The filter gets the area's mouse events before the area itself does, so a plain QWidget is
    // enough for the tap.
    m_nomeArea->installEventFilter(this);
    etich_ses_tf = new ElidingLabel(m_nomeArea, 22, true, OrvaldaStyle::color(C::Text));
    etich_ses_tf->setObjectName(QStringLiteral("etich_ses_tf"));
    etich_ses_tf->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label is 496 - 16 - 34 = 446 pixels wide; the last 34 stay free for the pencil that
    // paintEvent draws.
    etich_ses_tf->setGeometry(NameX, 0, NameRight - NameX - PencilRoom, HEIGHT);

    const char *nomi[] = {"prova_vel_mc", "prova_rv_mc", "prova_pa_mc", "prova_for_mc"};
    // Pointers to the members, in the same order as badges(), so that index i means the same badge
    // here, in setSessione and in apri_prova.
    ProvaBadge **posti[] = {&prova_vel_mc, &prova_rv_mc, &prova_pa_mc, &prova_for_mc};
    for (int i = 0; i < 4; ++i) {
        auto *badge = new ProvaBadge(i, this);
        badge->setObjectName(QLatin1String(nomi[i]));
        badge->move(BADGE_X + i * BADGE_STEP, (HEIGHT - ProvaBadge::HEIGHT) / 2);
        connect(badge, &QAbstractButton::clicked, this,
                [this, i] { ErrorGuard::run("test_sessione::apri_prova", [&] { apri_prova(i); }); });
        *posti[i] = badge;
    }

    condiv_ses_btn = OrvaldaStyle::button(QStringLiteral("condiv_ses_btn"), QStringLiteral("Voti"),
                                          OrvaldaStyle::Variant::Primary, this);
    condiv_ses_btn->setGeometry(BADGE_X + 4 * BADGE_STEP, buttonTop, ActionWidth, ButtonHeight);
    connect(condiv_ses_btn, &QAbstractButton::clicked, this,
            [this] { ErrorGuard::run("test_sessione::apri_voti_sessione", [&] { apri_voti_sessione(); }); });
    canc_sessione_btn = OrvaldaStyle::button(QStringLiteral("canc_sessione_btn"), QStringLiteral("Elimina"),
                                             OrvaldaStyle::Variant::Danger, this);
    // The ranking button ends at 520 + 4 * 108 + 114 = 1066 and this one starts at 1200 - 8 - 114
    // = 1078, which leaves a gap of 12.
    canc_sessione_btn->setGeometry(WIDTH - 8 - ActionWidth, buttonTop, ActionWidth, ButtonHeight);
}

void test_sessione::setSessione(int idSessione, const QString &nome, const std::array<int, 4> &conteggi)
{
    // The id is kept nowhere else, so giving the row another object name would change what
    // idSessione() returns.
    setObjectName(QString::number(idSessione));
    etich_ses_tf->setText(nome);
    const auto tutti = badges();
    for (int i = 0; i < 4; ++i)
        tutti[i]->setConteggio(conteggi[i]);
}

int test_sessione::idSessione() const
{
    // Gives 0 as long as the object name is not a number, as before the first setSessione.
    return objectName().toInt();
}

QString test_sessione::nomeSessione() const
{
    return etich_ses_tf->text();
}

void test_sessione::apri_prova(int prova)
{
    // Stored before the screen change, so that the target finds it while being set up. The value
    // of prova must be a valid index into Test::PROVE.
    App::getSession().set(SessionKeys::SES_PROVA, QVariantList{idSessione(), nomeSessione(), Test::PROVE.at(prova)});
    m_doc.showPosition(SceneNames::TEST_INSERISCI, 1);
}

void test_sessione::apri_voti_sessione()
{
    App::getSession().set(SessionKeys::SESSIONE_TEST, QVariantList{idSessione(), nomeSessione()});
    m_doc.showPosition(SceneNames::TEST_CONDIVIDI_SESSIONI, 1);
}

bool test_sessione::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_nomeArea && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // After a press the release comes here even when the pointer has left the area, so the
        // position is checked: sliding off before letting go cancels the tap.
        if (mouse->button() == Qt::LeftButton && m_nomeArea->rect().contains(mouse->position().toPoint())) {
            emit nomeToccato();
            return true;
        }
    }
    // Consumed here, because a plain widget ignores a press and Qt would then pass it on to the
    // row and its parents.
    if (watched == m_nomeArea && event->type() == QEvent::MouseButtonPress)
        return true;
    return QWidget::eventFilter(watched, event);
}

void test_sessione::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), OrvaldaStyle::color(C::Surface));
    p.fillRect(QRect(0, HEIGHT - 1, WIDTH, 1), OrvaldaStyle::color(C::SurfaceAlt));
    // A pencil after the name: the name can be changed with a tap.
    const QPointF tip(NameRight - PencilRoom + 8, HEIGHT / 2.0 + 9);
    p.setPen(QPen(OrvaldaStyle::color(C::TextMuted), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tip, tip + QPointF(14, -14));
    p.setPen(QPen(OrvaldaStyle::color(C::TextMuted), 1.5));
    p.drawLine(tip + QPointF(-1, 1), tip + QPointF(3, 1));
}
