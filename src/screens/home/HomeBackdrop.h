#pragma once

#include <QWidget>

// What lies in the home screen's content area beneath the team photo: the pitch seen from above.
// With `noSeason` it is the no-season cover `cover_no_stagione_caricata` instead: the darkened
// pitch with the invitation to create or load a season, pointing at the season bar.
class HomeBackdrop : public QWidget
{
    Q_OBJECT
public:
    enum class Kind
    {
        Pitch,
        NoSeason
    };

    HomeBackdrop(Kind kind, QWidget *parent);

    static QString titoloNoStagione();
    static QString testoNoStagione();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
};
