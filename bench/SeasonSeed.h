#pragma once

// The season every benchmark measures on, generated into the shared database: a squad with photos
// at the size the photo popup stores them, trainings with the attendance of the whole squad and
// matches with a call-up row for every player, spread from August on. The real season is 40
// players, 300 trainings and 60 matches; the scale figures use 3,000 and 600.
#include "App.h"
#include "Database.h"
#include "Statement.h"
#include "Transaction.h"
#include "dao/DaoStagione.h"
#include "utils/ImgUtility.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>

namespace SeasonSeed {

// A face with the grain of a camera picture, different for every player, so that the photo texts
// are as large as real ones (zlib finds little to squeeze in sensor noise).
inline QImage photo(int i)
{
    QImage img(262, 350, QImage::Format_ARGB32);
    quint32 seed = 2654435761u * quint32(i + 1);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 27) - 16;
            line[x] = qRgb(qBound(0, 120 + x / 4 + grain, 255), qBound(0, 140 + y / 5 + grain, 255),
                           qBound(0, 170 - i + grain, 255));
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(225, 185 - i % 100, 150, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(131, 130 + i % 60), 80, 100);
    return img;
}

struct Size
{
    int players = 40;
    int trainings = 300;
    int matches = 60;
    bool photos = true;
};

// The first day of the season; the events run from there over ten months, so that about two thirds
// of them lie before `now` when now is in April of the next year.
inline QDateTime start()
{
    return QDateTime(QDate(2024, 8, 20), QTime(18, 0));
}

// Writes a season of that size in one transaction and gives its id, or -1.
inline int seed(const Size &size, const QString &club = QStringLiteral("A.S.D. Polisportiva Orvalda"))
{
    const auto stagione = DaoStagione::insertStagione(5, QStringLiteral("Allievi"), 2024, club, 2);
    if (!stagione)
        return -1;
    const int id = stagione->getId();
    Database &db = App::getConnection();
    Transaction tx(db);
    QList<int> giocatori;
    {
        Statement st = db.prepare(
            QStringLiteral("INSERT INTO giocatore (id_stagione, nome, cognome, anno, ruolo, telefono, attivo, foto) "
                           "VALUES (?, ?, ?, ?, 'Centrocampo', ?, 1, ?)"));
        for (int i = 0; i < size.players; ++i) {
            st.reset();
            st.bind(1, id)
                .bind(2, QStringLiteral("Giocatore"))
                .bind(3, QStringLiteral("Cognome%1").arg(i, 2, 10, QLatin1Char('0')))
                .bind(4, 2008 + i % 4)
                .bind(5, QStringLiteral("333 12345%1").arg(i % 10))
                .bind(6, size.photos ? ImgUtility::BmpDataToString(photo(i)) : QString())
                .exec();
            giocatori << int(db.lastInsertId());
        }
    }
    const qint64 span = qint64(300) * 24 * 3600; // ten months
    {
        Statement training =
            db.prepare(QStringLiteral("INSERT INTO allenamento (id_stagione, quando, luogo) VALUES (?, ?, 'Campo')"));
        Statement presenza = db.prepare(QStringLiteral(
            "INSERT INTO presenze_allenamento (id_allenamento, id_giocatore, presente, casacca) VALUES (?, ?, 1, 0)"));
        for (int t = 0; t < size.trainings; ++t) {
            training.reset();
            training.bind(1, id).bindDateTime(2, start().addSecs(span * t / qMax(1, size.trainings))).exec();
            const int idAllenamento = int(db.lastInsertId());
            for (int g : giocatori) {
                presenza.reset();
                presenza.bind(1, idAllenamento).bind(2, g).exec();
            }
        }
    }
    {
        Statement match = db.prepare(QStringLiteral(
            "INSERT INTO partita (id_stagione, quando, luogo, squadra_casa, squadra_ospite, ritrovo_luogo, "
            "ritrovo_quando, tipo, num_giocatori) VALUES (?, ?, 'Stadio', ?, ?, 'Bar', ?, ?, 11)"));
        Statement convocato = db.prepare(
            QStringLiteral("INSERT INTO convocati (id_partita, id_giocatore, numero, pos0_21) VALUES (?, ?, ?, ?)"));
        for (int m = 0; m < size.matches; ++m) {
            const QDateTime when = start().addSecs(span * m / qMax(1, size.matches) + 3 * 24 * 3600 - 3 * 3600);
            match.reset();
            match.bind(1, id)
                .bindDateTime(2, when)
                .bind(3, m % 2 ? club : QStringLiteral("Avversario %1").arg(m))
                .bind(4, m % 2 ? QStringLiteral("Avversario %1").arg(m) : club)
                .bindDateTime(5, when.addSecs(-3600))
                .bind(6, m % 3)
                .exec();
            const int idPartita = int(db.lastInsertId());
            for (int i = 0; i < giocatori.size(); ++i) {
                convocato.reset();
                convocato.bind(1, idPartita)
                    .bind(2, giocatori.at(i))
                    .bind(3, i < 22 ? i + 1 : 0)
                    .bind(4, i < 22 ? i : -2)
                    .exec();
            }
        }
    }
    tx.commit();
    return id;
}

} // namespace SeasonSeed
