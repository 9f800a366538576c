-- A database as first created: the nine tables of version 0, no db_version key.
CREATE TABLE stagione (id INTEGER PRIMARY KEY AUTOINCREMENT, anno INTEGER, id_categoria INTEGER, nome_categoria VARCHAR(64) DEFAULT '', societa VARCHAR(64), livello INTEGER);
CREATE TABLE giocatore (id_giocatore INTEGER PRIMARY KEY AUTOINCREMENT, id_stagione INTEGER, nome VARCHAR(63), cognome VARCHAR(64), anno INTEGER, ruolo VARCHAR(64), telefono VARCHAR(64), attivo INTEGER DEFAULT 1);
CREATE TABLE allenamento (id_allenamento INTEGER PRIMARY KEY AUTOINCREMENT, id_stagione INTEGER, quando DATETIME, luogo VARCHAR(64), collaboratore VARCHAR(64), numero INTEGER, durata INTEGER,
  fase1descr VARCHAR(1023) DEFAULT '', fase2descr VARCHAR(1023) DEFAULT '', fase3descr VARCHAR(1023) DEFAULT '', fase4descr VARCHAR(1023) DEFAULT '', fase5descr VARCHAR(1023) DEFAULT '', fase6descr VARCHAR(1023) DEFAULT '', fase7descr VARCHAR(1023) DEFAULT '',
  fase1durata INTEGER DEFAULT 0, fase2durata INTEGER DEFAULT 0, fase3durata INTEGER DEFAULT 0, fase4durata INTEGER DEFAULT 0, fase5durata INTEGER DEFAULT 0, fase6durata INTEGER DEFAULT 0, fase7durata INTEGER DEFAULT 0);
CREATE TABLE presenze_allenamento (id_allenamento INTEGER REFERENCES allenamento(id_allenamento) ON DELETE CASCADE, id_giocatore INTEGER REFERENCES giocatore(id_giocatore) ON DELETE CASCADE, presente BOOLEAN, casacca INTEGER DEFAULT 0, PRIMARY KEY (id_allenamento, id_giocatore));
CREATE TABLE partita (id_partita INTEGER PRIMARY KEY AUTOINCREMENT, id_stagione INTEGER, quando DATETIME, luogo VARCHAR(63), collaboratore VARCHAR(63), squadra_casa VARCHAR(63), squadra_ospite VARCHAR(63), ritrovo_luogo VARCHAR(127), ritrovo_quando DATETIME,
  miasquadra_visibile BOOLEAN DEFAULT 1, avversario_visibile BOOLEAN DEFAULT 0, gol_casa INTEGER DEFAULT 0, gol_ospite INTEGER DEFAULT 0, tipo INTEGER, note TEXT DEFAULT '', posizione_miasquadra TEXT DEFAULT '', posizione_avversari TEXT DEFAULT '');
CREATE TABLE convocati (id_partita INTEGER REFERENCES partita(id_partita) ON DELETE CASCADE, id_giocatore INTEGER REFERENCES giocatore(id_giocatore) ON DELETE CASCADE, numero INTEGER, pos0_21 INTEGER, minuti_giocati INTEGER DEFAULT 0, gol INTEGER DEFAULT 0, gialli INTEGER DEFAULT 0, rossi INTEGER DEFAULT 0, PRIMARY KEY (id_partita, id_giocatore));
CREATE TABLE convocati_esterni (id_convocato INTEGER PRIMARY KEY AUTOINCREMENT, id_partita INTEGER REFERENCES partita(id_partita) ON DELETE CASCADE, numero INTEGER, cognomenome VARCHAR(64), pos0_21 INTEGER, minuti_giocati INTEGER DEFAULT 0, gol INTEGER DEFAULT 0, gialli INTEGER DEFAULT 0, rossi INTEGER DEFAULT 0);
CREATE TABLE consegna (id INTEGER PRIMARY KEY AUTOINCREMENT, id_partita INTEGER REFERENCES partita(id_partita) ON DELETE CASCADE, nome_consegna VARCHAR(127), giocatori VARCHAR(255), tipo INTEGER);
CREATE TABLE config (key VARCHAR(63) PRIMARY KEY, value VARCHAR(63));
INSERT INTO config VALUES ('screenshot_quality', '70');
INSERT INTO stagione (anno, id_categoria, nome_categoria, societa, livello) VALUES (2012, 3, 'Esordienti', 'ASD Borgo', 0);
INSERT INTO giocatore (id_stagione, nome, cognome, anno, ruolo, telefono) VALUES (1, 'Luca', 'Neri', 2001, 'Portiere', '333');
