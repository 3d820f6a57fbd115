object A: T
  Lines.Strings = (
    'a')
end
