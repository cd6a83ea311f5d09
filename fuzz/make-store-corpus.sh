#!/usr/bin/env bash
# Rebuilds the seed files of fuzz_store with the sqlite3 shell: save files as the game writes
# them (one with small pages, so a seed holds interior pages), a database of something else and
# a text file.
set -euo pipefail
out=$(cd "$(dirname "$0")" && pwd)/corpus/store
mkdir -p "$out"
rm -f "$out"/*
layout="CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
keys="INSERT INTO prefs VALUES('gwk_currentCoins', 1250), ('gwk_currentStage', 2), ('gwk_maxLvlStg1', 100),
  ('gwk_language', 'ru'), ('gwk_firstTime', 1), ('gwk_lvlExtraUsedDate', 20261222), ('gwk_note', 'ゲーム 🎯');"
many="WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150)
  INSERT INTO prefs SELECT 'gwk_ballUnlocked' || i, i % 2 FROM n;"
sqlite3 "$out/store.db" "PRAGMA journal_mode=WAL;" "$layout $keys" >/dev/null
sqlite3 "$out/store-small-pages.db" "PRAGMA page_size=512;" "PRAGMA journal_mode=WAL;" "$layout $keys $many" >/dev/null
sqlite3 "$out/foreign.db" "PRAGMA page_size=512;" \
  "CREATE TABLE scores(name TEXT, points INTEGER); CREATE INDEX by_points ON scores(points);
   INSERT INTO scores VALUES('a', 1), ('b', 2);"
printf 'gwk_currentCoins=1250\ngwk_language=ru\n' >"$out/progress.txt"
