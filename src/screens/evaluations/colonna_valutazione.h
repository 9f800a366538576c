#pragma once

#include <QList>
#include <QWidget>

class ValutazioneGUI;

// The column of an evaluation structure editor: a plain container whose children are the category
// blocks, in display order, and nothing else. A block that leaves its parent leaves the column.
class colonna_valutazione : public QWidget
{
    Q_OBJECT
public:
    explicit colonna_valutazione(QWidget *parent = nullptr);

    void append(ValutazioneGUI *block);
    // The blocks, top to bottom.
    QList<ValutazioneGUI *> blocks() const;
    // Entries the blocks count towards the structure's limit: 1 for each category and 1 for each item.
    int entries() const;
};
