#pragma once

#include <QFileInfo>
#include "widgets/CardOverVeil.h"

class QLabel;
class QPushButton;

// The picture information popup of the galleries: creation date, size and full path of one file,
// on a card over a veil that covers whatever holds it. A gallery makes it on the first request of a
// visit, lays it over the whole main window and reuses it; OK takes it away again.
class popup_infoimmagine : public CardOverVeil
{
    Q_OBJECT
public:
    static inline const QString DATE_PATTERN = QStringLiteral("dd/MM/yyyy hh:mm:ss");

    explicit popup_infoimmagine(QWidget *parent = nullptr);

    void set_info(const QFileInfo &file);
    void exit_info();

    QLabel *creato_tf() const { return m_creato; }
    QLabel *size_tf() const { return m_size; }
    QLabel *path_tf() const { return m_path; }
    QPushButton *ok_btn() const { return m_ok; }

private:
    QLabel *m_creato;
    QLabel *m_size;
    QLabel *m_path;
    QPushButton *m_ok;
};
