#pragma once

#include <QAbstractButton>
#include <QPixmap>

// One sample picture of the quality page: a tappable picture of a report page or a board, drawn
// by SampleArt at whatever size it is given. Its object name is the sample's name.
class ReportSample : public QAbstractButton
{
    Q_OBJECT
public:
    ReportSample(const QString &name, QWidget *parent);

    QString name() const { return objectName(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture at the size last painted, so that a thumbnail is drawn once.
    QPixmap m_cache;
};
