#!/usr/bin/env python3
"""The cues of tools/quiz/cues.py on questions written to show each one, and on their repairs."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "quiz"))
import cues  # noqa: E402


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


if __name__ == "__main__":
    unittest.main()
