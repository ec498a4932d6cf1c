#!/usr/bin/python3
"""Reads a song's lyrics and title fields with mutagen, a reader independent
of TagLib, and writes what it finds into a folder for the tests to compare:
text (the lyric text), sylt ("ms<TAB>text" lines), language, title, artist,
album. Usage: mutagen_lyrics.py SONG OUT_DIR"""
import os
import sys

import mutagen
from mutagen.apev2 import APEv2File
from mutagen.asf import ASF
from mutagen.id3 import ID3, ID3FileType
from mutagen.mp4 import MP4


def first(values):
    return str(values[0]) if values else ""


def id3(tags, out):
    uslt = tags.getall("USLT")
    sylt = tags.getall("SYLT")
    out["frames"] = "%d USLT, %d SYLT" % (len(uslt), len(sylt))
    out["id3_version"] = "2.%d" % tags.version[1]
    if uslt:
        out["text"] = uslt[0].text
        out["language"] = uslt[0].lang
    if sylt:
        out["sylt"] = "".join("%d\t%s\n" % (ms, text) for text, ms in sylt[0].text)
        out["sylt_format"] = "%d %d" % (sylt[0].format, sylt[0].type)
    for key, frame in (("title", "TIT2"), ("artist", "TPE1"), ("album", "TALB")):
        if frame in tags:
            out[key] = str(tags[frame])


def main(song, folder):
    out = {}
    if song.endswith(".aac"):  # the ID3v2 tag in front of ADTS frames, which mutagen takes for MP3
        id3(ID3(song), out)
        audio = None
    else:
        audio = mutagen.File(song)
        if audio is None:
            sys.exit("mutagen does not know " + song)
    if audio is None:
        pass
    elif isinstance(audio, ID3FileType) or audio.__class__.__name__ in ("WAVE", "AIFF"):
        if audio.tags is not None:
            id3(audio.tags, out)
    elif isinstance(audio, MP4):
        out["text"] = first(audio.tags.get("\xa9lyr", []))
        for key, item in (("title", "\xa9nam"), ("artist", "\xa9ART"), ("album", "\xa9alb")):
            out[key] = first(audio.tags.get(item, []))
    elif isinstance(audio, ASF):
        out["text"] = first(audio.tags.get("WM/Lyrics", []))
        for key, item in (("title", "Title"), ("artist", "Author"), ("album", "WM/AlbumTitle")):
            out[key] = first(audio.tags.get(item, []))
    elif isinstance(audio, APEv2File):
        out["text"] = first(audio.tags.get("LYRICS", []) if audio.tags else [])
        for key in ("title", "artist", "album"):
            out[key] = first(audio.tags.get(key, []) if audio.tags else [])
    else:  # Vorbis comments: FLAC, Ogg Vorbis, Opus
        out["text"] = first(audio.tags.get("lyrics", []))
        for key in ("title", "artist", "album"):
            out[key] = first(audio.tags.get(key, []))
    os.makedirs(folder, exist_ok=True)
    for key, value in out.items():
        with open(os.path.join(folder, key), "w", encoding="utf-8", newline="") as f:
            f.write(value)


main(sys.argv[1], sys.argv[2])
