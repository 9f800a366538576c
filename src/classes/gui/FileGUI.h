#pragma once

#include "TouchListItem.h"

#include <QFileInfo>

class QLabel;

// A row of a picture gallery's list: the picture's name without its extension over its creation
// date, in a plain look or a selected look. The gallery alone sets the look; the whole row is one
// tap target. Used by the exercise gallery and the season gallery.
class FileGUI : public TouchListItem
{
    Q_OBJECT
public:
    static constexpr int ROW_WIDTH = 400;
    static constexpr int ROW_HEIGHT = 80;
    static inline const QString DATE_PATTERN = QStringLiteral("dd-MM-yyyy hh:mm");

    explicit FileGUI(const QFileInfo &file, QWidget *parent = nullptr);

    QFileInfo getFile() const { return m_file; }
    // The file a rename produced: the name follows it, the date stays as shown.
    void set_file(const QFileInfo &file);

    void select();
    void unselect();
    bool isSelected() const { return m_selected; }

    QLabel *nome_tf() const { return m_nome; }
    QLabel *data_tf() const { return m_data; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showName();
    void applyLook();

    QFileInfo m_file;
    QLabel *m_nome;
    QLabel *m_data;
    bool m_selected = false;
};
