#pragma once

#include <QAbstractButton>

// The template switch of the report pages: four swatches, one for each template, the current one
// raised and ringed. The page moves it on at each press and stores the template.
class TemplateSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    TemplateSwitch(const QString &name, QWidget *parent);

    int look() const { return m_look; }
    void setLook(int look);

    QSize sizeHint() const override { return QSize(176, 56); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_look = 1;
};
