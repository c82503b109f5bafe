"""The phoneme registry scripts use to translate between the studio's
phoneme symbols (MOVARA, SAMPA, IPA)."""

# id, MOVARA, SAMPA, IPA (the runtime's phoneme information table)
_PHONEMES = [
    (0, "SIL", "sil", "sil"),
    (1, "P", "p", "p"),
    (2, "B", "b", "b"),
    (3, "T", "t", "t"),
    (4, "D", "d", "d"),
    (5, "K", "k", "k"),
    (6, "G", "g", "\u0261"),
    (7, "M", "m", "m"),
    (8, "N", "n", "n"),
    (9, "NG", "N", "\u014B"),
    (10, "RA", "r", "r"),
    (11, "RU", "R\\", "\u0280"),
    (12, "FLAP", "4", "\u027E"),
    (13, "PH", "p\\", "\u0278"),
    (14, "F", "f", "f"),
    (15, "V", "v", "v"),
    (16, "TH", "T", "\u03B8"),
    (17, "DH", "D", "\u00F0"),
    (18, "S", "s", "s"),
    (19, "Z", "z", "z"),
    (20, "SH", "S", "\u0283"),
    (21, "ZH", "Z", "\u0292"),
    (22, "CX", "C", "\u00E7"),
    (23, "X", "x", "x"),
    (24, "GH", "G", "\u0263"),
    (25, "HH", "h", "h"),
    (26, "R", "r\\", "\u0279"),
    (27, "Y", "j", "j"),
    (28, "L", "l", "l"),
    (29, "W", "w", "w"),
    (30, "H", "H", "\u0265"),
    (31, "TS", "ts", "\u02A6"),
    (32, "CH", "tS", "\u02A7"),
    (33, "JH", "dZ", "\u02A4"),
    (34, "IY", "i", "i"),
    (35, "E", "e", "e"),
    (36, "EN", "e~", "e\u0303"),
    (37, "EH", "E", "\u025B"),
    (38, "A", "a", "a"),
    (39, "AA", "A", "\u0251"),
    (40, "AAN", "A~", "\u0251\u0303"),
    (41, "AO", "O", "\u0254"),
    (42, "AON", "O~", "\u0254\u0303"),
    (43, "O", "o", "o"),
    (44, "ON", "o~", "o\u0303"),
    (45, "UW", "u", "u"),
    (46, "UY", "y", "y"),
    (47, "EU", "2", "\u00F8"),
    (48, "OE", "9", "\u0153"),
    (49, "OEN", "9~", "\u0153\u0303"),
    (50, "AH", "V", "\u028C"),
    (51, "IH", "I", "\u026A"),
    (52, "UU", "Y", "\u028F"),
    (53, "UH", "U", "\u028A"),
    (54, "AX", "@", "\u0259"),
    (55, "UX", "6", "\u0250"),
    (56, "AE", "{", "\u00E6"),
    (57, "ER", "3", "\u025C"),
    (58, "AXR", "@`", "\u025A"),
    (59, "EXR", "3`", "\u025D"),
    (60, "EY", "EI", "\u025B\u026A"),
    (61, "AW", "aU", "a\u028A"),
    (62, "AY", "aI", "a\u026A"),
    (63, "OY", "OI", "\u0254\u026A"),
    (64, "OW", "@U", "\u0259\u028A"),
]


class Phoneme:
    def __init__(self, phonemeId, movara, sampa, ipa):
        self.id = phonemeId
        self.movara = movara
        self.sampa = sampa
        self.ipa = ipa

    def __repr__(self):
        return "Phoneme(%d, %s)" % (self.id, self.movara)


class PhonemeRegistry:
    """All phonemes by id and by symbol."""

    def __init__(self):
        self.phonemes = [Phoneme(*row) for row in _PHONEMES]
        self._byMovara = {p.movara: p for p in self.phonemes}
        self._bySampa = {p.sampa: p for p in self.phonemes}
        self._byIpa = {p.ipa: p for p in self.phonemes}

    def getById(self, phonemeId):
        return self.phonemes[phonemeId] if 0 <= phonemeId < len(self.phonemes) else None

    def getByMovara(self, symbol):
        return self._byMovara.get(symbol)

    def getBySampa(self, symbol):
        return self._bySampa.get(symbol)

    def getByIpa(self, symbol):
        return self._byIpa.get(symbol)


# Set by the program once the modules are registered.
PHONEME_REGISTRY = None
