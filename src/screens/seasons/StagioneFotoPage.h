#pragma once

#include "screens/ReportPage.h"

#include <QPointer>

class PhotoFrame;
class PhotoLoader;
class QPushButton;

// `stagionecondividi` 2, the photo page: the season's team photo and the coach's photo, in the
// frames of the home screen. Files that cannot be read leave their frame empty, silently.
class StagioneFotoPage : public ReportPage
{
    Q_OBJECT
public:
    explicit StagioneFotoPage(DocumentClass &window);

    PhotoFrame *foto_squadra_home;
    PhotoFrame *inserisci_fotomister_mc;
    QPushButton *stagione_prev;

    void prev_page();
    void loadFotoSquadraHome1(const QByteArray &bytes);
    void displaySquadraHomeEvent1(const QImage &picture);
    void loadFotoMister1(const QByteArray &bytes);
    void displayImageMisterEvent1(const QImage &picture);

protected:
    void fill(int position) override;
    QString snapshotBase() const override;
    QString snapshotCustom() const override;
    QList<std::pair<QString, int>> backRoute() const override;

private:
    QPointer<PhotoLoader> m_loaderSquadra;
    QPointer<PhotoLoader> m_loaderMister;
};
