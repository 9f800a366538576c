-- A database at version 3, with a season, two players, a training with attendance and two
-- attached pictures, and a match with call-ups from the squad and from outside it.
CREATE TABLE stagione (id INTEGER PRIMARY KEY AUTOINCREMENT, anno INTEGER, id_categoria INTEGER, nome_categoria VARCHAR(64) DEFAULT '', societa VARCHAR(64), livello INTEGER);
CREATE TABLE giocatore (id_giocatore INTEGER PRIMARY KEY AUTOINCREMENT, id_stagione INTEGER, nome VARCHAR(63), cognome VARCHAR(64), anno INTEGER, ruolo VARCHAR(64), telefono VARCHAR(64), attivo INTEGER DEFAULT 1, foto blob DEFAULT '');
CREATE TABLE allenamento (id_allenamento INTEGER PRIMARY KEY AUTOINCREMENT, id_stagione INTEGER, quando DATETIME, luogo VARCHAR(64), collaboratore VARCHAR(64), numero INTEGER, durata INTEGER,
  fase1descr VARCHAR(1023) DEFAULT '', fase2descr VARCHAR(1023) DEFAULT '', fase3descr VARCHAR(1023) DEFAULT '', fase4descr VARCHAR(1023) DEFAULT '', fase5descr VARCHAR(1023) DEFAULT '', fase6descr VARCHAR(1023) DEFAULT '', fase7descr VARCHAR(1023) DEFAULT '',
  fase1durata INTEGER DEFAULT 0, fase2durata INTEGER DEFAULT 0, fase3durata INTEGER DEFAULT 0, fase4durata INTEGER DEFAULT 0, fase5durata INTEGER DEFAULT 0, fase6durata INTEGER DEFAULT 0, fase7durata INTEGER DEFAULT 0);
CREATE TABLE presenze_allenamento (id_allenamento INTEGER REFERENCES allenamento(id_allenamento) ON DELETE CASCADE, id_giocatore INTEGER REFERENCES giocatore(id_giocatore) ON DELETE CASCADE, presente BOOLEAN, casacca INTEGER DEFAULT 0, PRIMARY KEY (id_allenamento, id_giocatore));
CREATE TABLE partita (id_partita INTEGER PRIMARY KEY AUTOINCREMENT, id_stagione INTEGER, quando DATETIME, luogo VARCHAR(63), collaboratore VARCHAR(63), squadra_casa VARCHAR(63), squadra_ospite VARCHAR(63), ritrovo_luogo VARCHAR(127), ritrovo_quando DATETIME,
  miasquadra_visibile BOOLEAN DEFAULT 1, avversario_visibile BOOLEAN DEFAULT 0, gol_casa INTEGER DEFAULT 0, gol_ospite INTEGER DEFAULT 0, tipo INTEGER, note TEXT DEFAULT '', posizione_miasquadra TEXT DEFAULT '', posizione_avversari TEXT DEFAULT '', note_avversario TEXT DEFAULT '');
CREATE TABLE convocati (id_partita INTEGER REFERENCES partita(id_partita) ON DELETE CASCADE, id_giocatore INTEGER REFERENCES giocatore(id_giocatore) ON DELETE CASCADE, numero INTEGER, pos0_21 INTEGER, minuti_giocati INTEGER DEFAULT 0, gol INTEGER DEFAULT 0, gialli INTEGER DEFAULT 0, rossi INTEGER DEFAULT 0, PRIMARY KEY (id_partita, id_giocatore));
CREATE TABLE convocati_esterni (id_convocato INTEGER PRIMARY KEY AUTOINCREMENT, id_partita INTEGER REFERENCES partita(id_partita) ON DELETE CASCADE, numero INTEGER, cognomenome VARCHAR(64), pos0_21 INTEGER, minuti_giocati INTEGER DEFAULT 0, gol INTEGER DEFAULT 0, gialli INTEGER DEFAULT 0, rossi INTEGER DEFAULT 0);
CREATE TABLE consegna (id INTEGER PRIMARY KEY AUTOINCREMENT, id_partita INTEGER REFERENCES partita(id_partita) ON DELETE CASCADE, nome_consegna VARCHAR(127), giocatori VARCHAR(255), tipo INTEGER);
CREATE TABLE config (key VARCHAR(63) PRIMARY KEY, value VARCHAR(63));
CREATE TABLE allegato_allenamento (id_allenamento INTEGER REFERENCES allenamento(id_allenamento) ON DELETE CASCADE, numero_fase INTEGER DEFAULT -1, filename TEXT DEFAULT '', PRIMARY KEY (id_allenamento, numero_fase));

INSERT INTO config VALUES ('screenshot_quality', '85'), ('db_version', '3'), ('nomemister', 'Mario'), ('stagione_open', '1');
INSERT INTO stagione VALUES (1, 2014, 5, 'Giovanissimi', 'US Colle', 1);
INSERT INTO giocatore VALUES (1, 1, 'Luca', 'Neri', 2000, 'Portiere', '333 1', 1, '');
INSERT INTO giocatore VALUES (2, 1, 'Marco', 'Bianchi', 2001, 'Attaccante', '', 0, 'eJzLSM3JyQcABiwCFQ==');
INSERT INTO allenamento (id_allenamento, id_stagione, quando, luogo, fase1descr, fase1durata) VALUES (1, 1, 2456930.8125, 'Campo 2', 'Riscaldamento', 15);
INSERT INTO presenze_allenamento VALUES (1, 1, 1, 2), (1, 2, 0, 4294967293);
INSERT INTO allegato_allenamento VALUES (1, 1, 'Riscaldamento/cerchio.jpg'), (1, 3, 'Tecnica/passaggi.jpg');
INSERT INTO partita (id_partita, id_stagione, quando, luogo, squadra_casa, squadra_ospite, ritrovo_quando, tipo, note_avversario) VALUES (1, 1, 2456934.1458333335, 'Stadio', 'US Colle', 'Audace', 2456934.125, 1, 'pressano alto');
INSERT INTO convocati (id_partita, id_giocatore, numero, pos0_21, minuti_giocati, gol) VALUES (1, 1, 1, 0, 70, 0), (1, 2, 9, -2, 0, 0);
INSERT INTO convocati_esterni (id_partita, numero, cognomenome, pos0_21, minuti_giocati, gol) VALUES (1, 14, 'Verdi Paolo', 11, 20, 1);
INSERT INTO consegna (id_partita, nome_consegna, giocatori, tipo) VALUES (1, 'Capitano', '1', 0);
