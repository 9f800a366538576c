#pragma once

#include "App.h"
#include "Database.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "StageTap.h"
#include "Statement.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoAllenamento.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoStagione.h"
#include "screens/EditorFrame.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupTimer.h"
#include "tools/Popup_ok.h"
#include "tools/Popup_si_annulla.h"
#include "tools/Popup_si_no_annulla.h"
#include "utils/Clock.h"
#include "utils/FileManager.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

// What the trainings screens' tests share: a fresh database with one season of two active players
// and a withdrawn one made current, a clock that says what the test wants, the main window shown
// at rest, taps through the window, and the message boxes that the screens open.
class TrainingsFixture
{
public:
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DocumentClass> doc;
    int idStagione = -1;
    // The training made by training().
    int idAllenamento = -1;
    QDateTime now;

    // Sixty characters in seven words.
    static constexpr const char *LONG_SURNAME = "Della Valle Buonarroti Santangelo Montefeltro Visconti Sforz";

    static QDateTime at(const char *text)
    {
        return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
    }

    static void installServices()
    {
        OrvaldaStyle::apply(*qApp);
        Popup_ok::install();
        PopupTimer::install();
    }

    static Session &session() { return App::getSession(); }
    static Database &db() { return App::getConnection(); }

    void setUp(const QDateTime &clock, SceneTable table = DocumentClass::sceneTable())
    {
        env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
        setClock(clock);
        idStagione = DaoStagione::insertStagione(5, QString(), 2023, QStringLiteral("Virtus Orvalda"), 1)->getId();
        addPlayer(QStringLiteral("Rossi"), true);
        addPlayer(QStringLiteral("Bianchi"), true);
        addPlayer(QStringLiteral("Verdi"), false);
        session().set(QStringLiteral("cur_stagione"), QVariant::fromValue(stagione()));
        session().set(QStringLiteral("cognomemister"), QStringLiteral("Ferri"));
        session().remove(QStringLiteral("cur_allenamento"));
        session().remove(QStringLiteral("frame_allen_from"));
        startWindow(std::move(table));
    }

    void startWindow(SceneTable table = DocumentClass::sceneTable())
    {
        doc = std::make_unique<DocumentClass>(std::move(table), DocumentClass::Launch::Idle);
        doc->show();
        QVERIFY(QTest::qWaitForWindowExposed(doc.get()));
    }

    void tearDown()
    {
        for (QWidget *w : doc->popupLayer()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            delete w;
        doc.reset();
        flush();
        Clock::set({});
        for (const char *key : {"cur_stagione", "cognomemister", "cur_allenamento", "frame_allen_from"})
            session().remove(QString::fromLatin1(key));
        App::closeConnection();
        env.reset();
    }

    void setClock(const QDateTime &clock)
    {
        now = clock;
        Clock::set([this] { return now; });
    }

    Stagione stagione() const { return *DaoStagione::getStagioneById(idStagione); }

    // The season's level, stored and in the session, before the editor reads it: a category of the
    // coach's own, whose level is the stored one.
    void setLevel(int livello)
    {
        Statement st = db().prepare(QStringLiteral("UPDATE stagione SET id_categoria = 0, nome_categoria = "
                                                   "'Squadra', livello = ? WHERE id = ?"));
        st.bind(1, livello).bind(2, idStagione).exec();
        session().set(SessionKeys::CUR_STAGIONE, QVariant::fromValue(stagione()));
    }

    // A picture of the exercise board's warm-up folder, made now; its path.
    static QString exercisePicture(const QString &name, QSize size = QSize(320, 200))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(40, 140, 60));
        const QString path = QDir(FileManager::getLavagnaEserciziRISFolder()).filePath(name);
        if (!image.save(path, "JPG"))
            qWarning("could not write %s", qPrintable(path));
        return path;
    }

    void addPlayer(const QString &cognome, bool attivo, const QString &nome = QStringLiteral("Luca"))
    {
        const QVariantMap row{
            {QStringLiteral("Nome"), nome},          {QStringLiteral("Cognome"), cognome},
            {QStringLiteral("Anno"), 2008},          {QStringLiteral("Ruolo"), QStringLiteral("Difensore")},
            {QStringLiteral("Telefono"), QString()}, {QStringLiteral("Attivo"), attivo ? 1 : 0},
            {QStringLiteral("FotoStr"), QString()}};
        QVERIFY(DaoGiocatore::insert_giocatore(idStagione, row, QDateTime(QDate(2023, 8, 1), QTime(0, 0))) > 0);
    }

    int insert(const QDateTime &quando, const QString &luogo = QStringLiteral("Campo"))
    {
        const std::optional<Allenamento> a = DaoAllenamento::insertAllenamento(stagione(), quando, luogo, QString());
        return a ? a->getIdAllenamento() : -1;
    }

    // The season's training of 4 March 2024 at 18:00, with the extra active players given added first.
    void training(const QStringList &extra = {})
    {
        for (const QString &cognome : extra)
            addPlayer(cognome, true);
        idAllenamento = insert(at("2024-03-04 18:00"));
        QVERIFY(idAllenamento > 0);
    }

    // Writes a player's attendance row of the training behind the screens' back, as plain SQL.
    void setRow(const QString &cognome, const char *assignments, const QVariant &value)
    {
        Statement st = db().prepare(QStringLiteral("UPDATE presenze_allenamento SET %1 WHERE id_allenamento = ? "
                                                   "AND id_giocatore = (SELECT id_giocatore FROM giocatore "
                                                   "WHERE cognome = ?)")
                                        .arg(QLatin1String(assignments)));
        st.bind(1, value).bind(2, idAllenamento).bind(3, cognome).exec();
    }
    QVariant stored(const QString &cognome, const char *column) const
    {
        Statement st = db().prepare(QStringLiteral("SELECT p.%1 FROM presenze_allenamento p JOIN giocatore g ON "
                                                   "g.id_giocatore = p.id_giocatore WHERE p.id_allenamento = ? "
                                                   "AND g.cognome = ?")
                                        .arg(QLatin1String(column)));
        st.bind(1, idAllenamento).bind(2, cognome);
        return st.step() ? st.value(0) : QVariant();
    }

    // The editor opened on the training as the list opens it, then one of its tabs by its button.
    void openTab(int tab)
    {
        session().set(SessionKeys::CUR_ALLENAMENTO,
                      QVariant::fromValue(*DaoAllenamento::getAllenamentoById(idAllenamento)));
        doc->showPosition(QStringLiteral("home"), 1);
        doc->showPosition(QStringLiteral("allenamentocrea"), 1);
        if (tab > 1)
            this->tap(doc->screen<EditorFrame>()->tabButton(tab));
        QCOMPARE(where(), QStringLiteral("allenamentocrea %1").arg(tab));
    }

    static QVariant scalar(const QString &sql, const QVariant &bound = QVariant())
    {
        Statement st = db().prepare(sql);
        if (bound.isValid())
            st.bind(1, bound);
        return st.step() ? st.value(0) : QVariant();
    }
    static int count(const QString &table) { return scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt(); }

    // A tap through the window where the coach's finger lands on the control.
    void tap(QWidget *control, QPoint local = QPoint(-1, -1))
    {
        StageTap::on(*doc, control, local);
        flush();
    }

    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QString where() const { return doc->currentScene() + QLatin1Char(' ') + QString::number(doc->currentPosition()); }

    // The message box or question on the popup layer, or nullptr.
    template <typename Box> Box *popup() const
    {
        for (Box *box : doc->popupLayer()->findChildren<Box *>(Qt::FindDirectChildrenOnly)) {
            if (box->isVisible())
                return box;
        }
        return nullptr;
    }
    // The text of every timed message shown now.
    QStringList timedMessages() const
    {
        QStringList texts;
        for (PopupTimer *t : doc->popupLayer()->findChildren<PopupTimer *>(Qt::FindDirectChildrenOnly))
            texts << t->message();
        return texts;
    }
    QString okMessage() const
    {
        Popup_ok *box = popup<Popup_ok>();
        return box ? box->messaggio()->text() : QString();
    }
    void pressOk()
    {
        Popup_ok *box = popup<Popup_ok>();
        QVERIFY(box);
        tap(box->ok_btn());
    }
};
