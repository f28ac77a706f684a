"""Card faces, card backs and the marks of empty piles. tools/art/make_cards.py writes them."""
