#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The cues of tools/quiz/cues.py on questions written to show each one, and how place_keys.py places
the keys: worded answers where the draw says, computed ones in ascending order."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "quiz"))
import cues  # noqa: E402
import place_keys  # noqa: E402


class StemEcho(unittest.TestCase):
    def test_the_only_option_repeating_the_stem(self):
        cases = [
            # (stem, answers, right, echoed words or None)
            ("Una reunión de 6 a 10 personas guiadas por un moderador es...",
             ["un panel", "una entrevista en profundidad", "una reunión de grupo", "un experimento"], 3, ["reuni"]),
            ("La garantía ampliada de una lavadora forma parte del producto...",
             ["básico", "tangible", "ampliado", "potencial"], 3, ["ampli"]),
            # A wrong option repeats the stem as well: no cue.
            ("Una reunión de 6 a 10 personas guiadas por un moderador es...",
             ["una reunión de grupo", "una reunión de ventas", "un panel", "un experimento"], 1, None),
            # Only a wrong option repeats it: a trap, not a give-away.
            ("Una reunión de 6 a 10 personas guiadas por un moderador es...",
             ["un grupo de discusión", "una reunión de ventas", "un panel", "un experimento"], 1, None),
            # Function words and absolute words are not echoes.
            ("¿Cuál es siempre la mejor opción para este caso?",
             ["Esta siempre", "Otra", "Ninguna", "Aquella"], 1, None),
        ]
        for stem, answers, right, words in cases:
            self.assertEqual(cues.stem_echo(stem, answers, right), words, stem)


class AbsoluteInFalse(unittest.TestCase):
    def test_absolute_words_only_in_false_statements(self):
        cases = [
            ("¿Qué es?", ["Nunca lo es", "Lo es", "Otra cosa", "Algo más"], 2, True),
            ("¿Qué es?", ["Nunca lo es", "Siempre lo es", "Otra cosa", "Algo más"], 2, False),
            ("¿Qué es?", ["Eso", "Lo es", "Otra cosa", "Algo más"], 2, False),
            # Asked in the negative, the right answer is the false statement.
            ("¿Cuál de estos derechos NO figuraba?", ["A elegir", "A ser oído", "A la seguridad",
                                                      "A obtener siempre el precio más bajo"], 4, True),
            ("¿Cuál de estos derechos NO figuraba?", ["Siempre elegir", "A ser oído", "A la seguridad",
                                                      "Al precio más bajo"], 4, False),
            # "sobre todo" is not absolute.
            ("¿Qué es?", ["Sobre todo eso", "Lo es", "Otra cosa", "Algo más"], 2, False),
        ]
        for stem, answers, right, cued in cases:
            self.assertEqual(cues.absolute_only_in_false(stem, answers, right), cued, answers)


class PlaceKeys(unittest.TestCase):
    def test_worded_keys_go_where_drawn_and_figures_stay_ascending(self):
        source = "\n".join([
            "P: ¿Palabras?", "1: Uno", "2: Dos", "3: Clave", "4: Cuatro", "R: 3", "E: Porque sí.", "",
            "P: ¿Cifras?", "1: 1.600 €", "2: 400 €", "3: -0,5 €", "4: 15 % y 2", "R: 2", "",
            "P: ¿Empate?", "1: 15 % y 2", "2: 15 % y 0,5", "3: 30 %", "4: 1,67", "R: 2", ""])
        draws = iter([1, 4, 4])
        placed = place_keys.placed(source, lambda: next(draws)).split("\n")
        self.assertEqual(placed[1:7], ["1: Clave", "2: Uno", "3: Dos", "4: Cuatro", "R: 1", "E: Porque sí."])
        # Ascending by the figures, whatever the draw: the key (400 €) lands third.
        self.assertEqual(placed[9:14], ["1: -0,5 €", "2: 15 % y 2", "3: 400 €",
                                        "4: 1.600 €", "R: 3"])
        # Ties on the first figure are settled by the next one.
        self.assertEqual(placed[16:21], ["1: 1,67", "2: 15 % y 0,5", "3: 15 % y 2", "4: 30 %", "R: 2"])


if __name__ == "__main__":
    unittest.main()
